/*
 * Numbers objects from 1 upward and links each to the control block its Refs read.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> lastInstanceId{0};
}

Object::Object() : instanceId_(++lastInstanceId), control_(std::make_shared<ObjectControl>()) { control_->object = this; }

Object::~Object() { control_->object = nullptr; }

}  // namespace engine
