// Scripts played in real scenes by a walking player.
#include <sstream>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "platform/application.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "playtest/movement.h"
#include "playtest/script.h"
#include "playtest/target.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/common/walking_player.h"
#include "scenes/props/props.h"
#include "support/world_test.h"

namespace playtest {
namespace {

namespace ui = scenes::ui;
using testing::HasSubstr;

// Plays script text in a session of its own. Held keys, the scene and the clock carry over from
// one Complaint call to the next within a test.
class CommandsTest : public testing::Test {
protected:
    void Load(World::SceneBuilder builder) {
        world.AddScene("Test", std::move(builder));
        world.LoadScene("Test");
        session.RunFrames();
    }

    /// What the first failed command complained of; empty when none did.
    std::string Complaint(const std::string& script) {
        std::istringstream text(script);
        std::ostringstream complaints;
        ScriptReader reader(text, "script");
        // Lines are read one at a time as they are played, and the first failure stops the script,
        // so later commands have no effect.
        while (const auto step = reader.Next()) {
            if (!Play(*step, session, complaints)) break;
        }
        return complaints.str();
    }

    // Declared before the session, which is built with it.
    std::ostringstream output;
    Session session{{}, output};
    World& world = session.GetWorld();
};

/// The player stands in a pocket whose only opening is behind, and a pit lies on the shorter way round it.
void BuildYard(World& world) {
    const auto addBox = [&](const char* name, Vec3 min, Vec3 max) -> Object& {
        Object& box = world.NewObject(name, (min + max) / 2.0f);
        box.Add<BoxCollider>(max - min);
        return box;
    };
    // The top is at height 0, and the floor ends at x = 1.2, only 0.1 past the right end of the
    // front wall. The way round that side therefore leads over the edge, and the walker has to go
    // back and round the left wall.
    addBox("Floor", {-6, -1, -6}, {1.2f, 0, 6});
    addBox("Front", {-3, 0, 1}, {1.1f, 0.3f, 1.1f});
    addBox("Left", {-3, 0, -2}, {-2.9f, 2, 1});
    // The lid is half a unit above the crate's middle at (0, 0.5, 4.5), which puts it at (0, 1,
    // 4.5) in the world.
    addBox("Crate", {-0.5f, 0, 4}, {0.5f, 1, 5}).NewChild("Lid", kUp / 2.0f);
    // Nearly 7 m of nothing separate it from the floor, so no walk can get there.
    addBox("Island", {8, -1, 0}, {9, 0, 1});
    world.NewObject("Zenith", {0, 50, 4});
    world.NewObject("Hidden").SetActive(false);
    scenes::AddWalkingPlayer(world, {});
}

void BuildMenu(World& world) {
    Object& canvas = ui::NewCanvas(world, "Menu");
    ui::AddSlider(canvas, "Volume", Centered(anchor::kTop, {0, -50}, {400, 36})).SetValue(0.5f);
    Button& open = ui::AddMenuButton(canvas, "Open", Sized(280, 72), {.caption = "Open it"});
    const ui::Modal modal = ui::AddModal(canvas, "Panel", "PANEL", {480, 400});
    // The panel is hidden until this runs, and once open it covers the slider.
    open.action = {modal.root, [](Object& root) { root.SetActive(true); }};
    // Leaves two traces that a script can read, as /saved/left and /quit.
    ui::AddMenuButton(modal.card, "Exit", Sized(280, 72), {}).action = {canvas, [] {
                                                                            Service<platform::Preferences>().SetInt(
                                                                                "left", 1);
                                                                            Service<platform::Application>().Quit();
                                                                        }};
}

TEST_F(CommandsTest, WalkFindsItsWayRoundWallsAndPitsAndAimPutsTheCrosshairOnTheTarget) {
    Load(BuildYard);
    ASSERT_EQ(Complaint("walk Crate 1.2\n aim Crate"), "");
    // Measured flat to the crate's middle, so the player's height does not count.
    EXPECT_NEAR(glm::distance(Flat(Player().Position()), Vec3(0, 0, 4.5f)), 1.15f, 0.1f);
    const Ray sight{Eye().Position(), Eye().Forward()};
    const Vec3 middle(0, 0.5f, 4.5f);
    // The point on the line of sight as far away as the crate's middle must lie within 2 cm of
    // that middle.
    EXPECT_THAT(sight.At(glm::distance(sight.origin, middle)), test::IsNear(middle, 0.02f));

    EXPECT_THAT(Complaint("aim Zenith"), HasSubstr("the target stays"));
    EXPECT_THAT(Complaint("aim Hidden"), HasSubstr("\"Hidden\" is inactive"));
    // The lid exists, but under the crate; a path has to name the real parent.
    EXPECT_THAT(Complaint("aim Floor/Lid"), HasSubstr("is not there"));
    EXPECT_THAT(Complaint("walk Island 1"), HasSubstr("m away"));
    EXPECT_GT(Player().Position().y, 0.9f) << "a hopeless walk ends at the brink";
}

TEST_F(CommandsTest, AWalkerPushedOnToATableStepsDownOffIt) {
    constexpr float kTable = 0.86f;  // the height of one that the monkey was left on
    Load([](World& world) {
        world.NewObject("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(12, 1, 12));
        world.NewObject("Table", {0, kTable / 2, 0}).Add<BoxCollider>(Vec3(1.5f, kTable, 1.5f));
        world.NewObject("Spot", {4, 0, 0});
        scenes::AddWalkingPlayer(world, {0, kTable, 0});
    });
    ASSERT_EQ(Complaint("walk Spot 0.5"), "");
    EXPECT_NEAR(glm::distance(Flat(Player().Position()), Vec3(4, 0, 0)), 0.5f, 0.1f);
    // A player standing on the floor is at more than 0.9, as the yard test shows, so on the table
    // it would be above 0.9 + 0.86 = 1.76.
    EXPECT_LT(Player().Position().y, 1.1f) << "on the floor";
}

TEST_F(CommandsTest, ConditionsCompareJsonAndWhatIsAbsentIsNull) {
    Load(BuildYard);
    // An absent value equals null and differs from 0. An inactive object is still found, and a
    // property of a missing object is null.
    for (const std::string holds :
         {R"(/scene == "Test")", "/timeScale == 1", "/timeScale >= 1.0", "/faults < 1", "/desk/id == null",
          "/player/7 == null", "/desk/id != 0", "/object/Crate/Lid/position == [0, 1, 4.5]",
          "/object/Hidden/active == false", "/object/Nothing/active == null"}) {
        EXPECT_EQ(Complaint("expect " + holds), "");
    }
    // Ordering fails both ways when one side is null or the types differ, so "< 1" and ">= 0" are
    // both refused. An unknown property of an object that exists fails too, rather than passing as
    // null.
    for (const std::string fails : {"/desk/id < 1", "/desk/id >= 0", "/scene > 1", "/faults != 0", "/timeScale > 1",
                                    "/object/Crate/colour == null"}) {
        EXPECT_THAT(Complaint("expect " + fails), HasSubstr("failed")) << fails;
    }

    EXPECT_EQ(Complaint("until /time >= 0.5 within 1\n state /time"), "");
    EXPECT_EQ(output.str(), "0.5\n");
    // The first wait ended at 0.5 s, and one more second without success makes 1.5.
    EXPECT_THAT(Complaint("until /time > 9 within 1"), HasSubstr("after 1 s, /time is 1.5"));
}

TEST_F(CommandsTest, TouchesReachOnlyWhatIsVisibleAndUncovered) {
    Load(BuildMenu);
    ASSERT_EQ(Complaint("drag Volume 100 0 0.2"), "");
    // The slider is 400 wide, so dragging by 100 adds about a quarter to the 0.5 it starts with.
    EXPECT_NEAR(world.FindComponent<Slider>()->Value(), 0.76f, 0.03f);

    EXPECT_THAT(Complaint("click Exit"), HasSubstr("nothing visible"));
    // The wait gives the panel time to open before the next touches.
    EXPECT_EQ(Complaint("expect /object/Open/text == \"Open it\"\n click Open\n wait 0.5"), "");
    EXPECT_THAT(Complaint("click Volume"), HasSubstr("covered by \"Menu/Panel"));
    EXPECT_EQ(Complaint("click Panel/Exit\n expect /quit == true\n expect /saved/left == 1"), "");
}

TEST_F(CommandsTest, KeysFocusAndNetworkReachTheGameAndAFaultFailsTheCommand) {
    Load(BuildYard);
    ASSERT_EQ(Complaint("down Left Shift\n network carrier"), "");
    EXPECT_TRUE(Service<Input>().Held(Key::LeftShift));
    EXPECT_EQ(Service<platform::Network>().Current(), platform::Reachability::Carrier);
    // Losing focus releases the held keys, so Shift is up although no script let go of it.
    ASSERT_EQ(Complaint("focus off"), "");
    EXPECT_FALSE(Service<Input>().Held(Key::LeftShift));

    // Makes the controller fail in its next frame. The wait itself would succeed, so its complaint
    // can come only from that fault.
    Player().Get<game::FirstPersonController>()->playerCamera = nullptr;
    EXPECT_THAT(Complaint("wait 1"), AllOf(HasSubstr("line 1"), HasSubstr("fault")));
}

TEST_F(CommandsTest, ThePlayerWalksRoundThePropsRoomAndCannotLeaveIt) {
    Load([](World& room) {
        scenes::AddPropsRoom(room);
        scenes::AddWalkingPlayer(room, scenes::kPropsRoomStart);
    });
    ASSERT_EQ(Complaint(R"(
        down W
        wait 2
        up W
        expect /player/2 > -1.5  # it has walked,
        expect /player/2 < -0.4  # and the counter has stopped it
        walk Rocket 1.2
        aim Rocket
        walk "Dirty Panel" 1.2
        aim "Dirty Panel"
        walk Gnome 1.3
    )"),
              "");

    // The height is bounded as well, so falling out of the room fails just as walking out does.
    const Bounds room = Bounds::Around({0, 1.5f, 0}, {11, 1.2f, 10});
    for (const std::string key : {"W", "D", "S", "A"}) {
        // Runs at each side, then jumps while still pushing, since a jump might clear what stops a
        // runner. The key is let go only after the second wait.
        ASSERT_EQ(Complaint("down Left Shift\n down " + key + "\n wait 2\n press Space\n wait 2\n up " + key), "");
        EXPECT_TRUE(room.Contains(Player().Position())) << testing::PrintToString(Player().Position());
    }
}

}  // namespace
}  // namespace playtest
