#pragma once
// The engine core in one include.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/base/Signal.h"
#include "engine/base/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
