#pragma once
// A displayable leaderboard entry: a value in kilometres with its rank, and the same with the scoring player.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/common/NumberFormat.h"
#include "services/game_service/GameServiceClient.h"

namespace Services::GameService {

template <typename T>
class SimpleScoreInfo {
public:
    static constexpr int NUMBERS_COUNT = 7;
    static constexpr int ACCURANCY = 2;

    explicit SimpleScoreInfo(int numbersCount = NUMBERS_COUNT, int accuracy = ACCURANCY)
        : numbersCount_(numbersCount), accuracy_(accuracy) {}
    virtual ~SimpleScoreInfo() = default;

    T Value{};
    /// -1 when unknown; 0 before the first answer.
    int Rank = 0;

    virtual void Update(T value, std::optional<int> rank) {
        Value = value;
        Rank = rank.value_or(-1);
    }
    std::string GetValue() const { return Common::Extensions::ToFormattedString(static_cast<float>(Value), numbersCount_, accuracy_); }
    std::string GetRank() const { return Rank <= 0 ? "--" : std::to_string(Rank); }
    std::string ToString() const {
        return "SimpleScoreInfo: [Value: \"" + GetValue() + "\"]; [Rank: \"" + GetRank() + "\"]";
    }
    int NumbersCount() const { return numbersCount_; }
    int Accuracy() const { return accuracy_; }

private:
    int numbersCount_;
    int accuracy_;
};

/// The profile of a score whose player's profile could not be found: id and name are the user id.
struct CustomUserProfile : PlayerProfile {
    explicit CustomUserProfile(const std::string& userId) : PlayerProfile{userId, userId} {}
    [[noreturn]] bool IsFriend() const { throw std::logic_error("Unused!"); }
    [[noreturn]] int State() const { throw std::logic_error("Unused!"); }
};

template <typename T>
class IdentityScoreInfo : public SimpleScoreInfo<T> {
public:
    IdentityScoreInfo(int numbersCount, int accuracy, PlayerProfile profile)
        : SimpleScoreInfo<T>(numbersCount, accuracy), UserProfile(std::move(profile)) {}
    PlayerProfile UserProfile;

    IdentityScoreInfo& UpdateInfo(T value, std::optional<int> rank) {
        this->Update(value, rank);
        return *this;
    }
    std::string ToString() const {
        return "IdentityInfo: [ID: \"" + UserProfile.id + "\"];[Name: \"" + UserProfile.userName + "\"];[Score: \"" +
               this->GetValue() + "\"];[Rank: " + this->GetRank() + "]";
    }
};

}  // namespace Services::GameService
