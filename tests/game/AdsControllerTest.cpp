/*
 * Follows a rewarded video from request to grant. The fixture puts an AdsController on an object
 * named GameManager, over a recording Android bridge. A test registers grants with
 * SetRewardTarget, asks for a video with ShowAdReward and then delivers the platform's answer
 * through Result, so the request has to come before the answer. Grants made by FillTable note
 * their type in granted, which the checks read.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/object/GameObject.h"
#include "game/platform/AdsController.h"

namespace {

using game::AdsController;
using game::AdType;
using sdktest::PlatformTest;

class AdsControllerTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        bridge = &UseAndroid();
        bridge->flags["getVideoFlag"] = true;
        ads = scene.CreateObject("GameManager")->AddComponent<AdsController>();
    }
    void Result(const std::string& code) {
        // The code is pasted into the JSON unescaped, so it must hold no quote or backslash;
        // Result("1") sends {"type":7,"msg":"1"}.
        Receiver().recieveMessageFromAndroid(R"({"type":7,"msg":")" + code + R"("})");
    }
    // Fills every row but X2Daily's with a grant that records its type.
    void FillTable() {
        for (auto [name, type] : game::EnumMembers<AdType>())
            if (type != AdType::X2Daily)
                ads->SetRewardTarget(type, [this, type] { granted.push_back(type); });
    }
    sdktest::RecordingBridge* bridge = nullptr;
    AdsController* ads = nullptr;
    std::vector<AdType> granted;
};

TEST_F(AdsControllerTest, AWatchedVideoGrantsTheRowOfItsTypeOnly) {
    FillTable();
    for (auto [name, type] : game::EnumMembers<AdType>()) {
        SCOPED_TRACE(name);
        // The list belongs to the fixture and outlives a pass; without this the second type would
        // be compared with two entries.
        granted.clear();
        ads->ShowAdReward(type);
        EXPECT_EQ(ads->AdType, type);
        Result("0");  // closed early: nothing
        EXPECT_TRUE(granted.empty());
        Result("1");
        // FillTable leaves this type without a row, so the pass shows that a watched video with no
        // grant registered does no harm.
        if (type == AdType::X2Daily)
            EXPECT_TRUE(granted.empty());
        else
            EXPECT_EQ(granted, std::vector<AdType>{type});
    }
}

TEST_F(AdsControllerTest, TwoRequestsBeforeTheResultGrantOnlyTheSecondOnce) {
    FillTable();
    ads->ShowAdReward(AdType::Revival);
    ads->ShowAdReward(AdType::RefesgItem);
    Result("1");
    EXPECT_EQ(granted, std::vector<AdType>{AdType::RefesgItem});
}

TEST_F(AdsControllerTest, WithNoVideoNothingIsGrantedAndTheTypeIsKept) {
    FillTable();
    bridge->flags["getVideoFlag"] = false;
    EXPECT_TRUE(ads->VideoRewardIsLoaded());  // the refusal comes from the facade
    ads->ShowAdReward(AdType::Mission);
    Result("1");
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(ads->AdType, AdType::Mission);
    EXPECT_TRUE(logs.Contains("暂无广告提示"));
}

TEST_F(AdsControllerTest, ARowEndsWithItsOwnerAndANewRowReplacesTheOld) {
    eng::GameObject* screen = scene.CreateObject("UiRevival");
    auto* owner = screen->AddComponent<AdsController>();  // any component will do as an owner
    int old = 0, fresh = 0;
    ads->SetRewardTarget(AdType::UnlockGun, [&] { ++old; });
    ads->SetRewardTarget(AdType::UnlockGun, [&] { ++fresh; });
    // The owner ties this row to a component on screen, so destroying screen below ends it; the
    // UnlockGun rows have no owner and last until replaced or set to nullptr.
    ads->SetRewardTarget(
        AdType::Revival, [&] { ++old; }, owner);
    EXPECT_TRUE(ads->HasRewardTarget(AdType::Revival));

    ads->ShowAdReward(AdType::UnlockGun);
    Result("1");
    scene.DestroyImmediate(screen);
    EXPECT_FALSE(ads->HasRewardTarget(AdType::Revival));
    ads->ShowAdReward(AdType::Revival);
    Result("1");
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);

    ads->SetRewardTarget(AdType::UnlockGun, nullptr);
    EXPECT_FALSE(ads->HasRewardTarget(AdType::UnlockGun));
}

TEST_F(AdsControllerTest, AResultAfterTheControllerIsGoneReachesNothing) {
    FillTable();
    ads->ShowAdReward(AdType::NewSpine);
    // ads points into the object destroyed here, so the lines after this must not use it.
    scene.DestroyImmediate(&ads->gameObject());
    Result("1");
    EXPECT_TRUE(granted.empty());
}

}  // namespace
