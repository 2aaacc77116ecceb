/*
 * Checks the scenes between the intro and play: boarding, then departure. Each SkipCutscene call
 * ends the stage that is running, so one call leads to boarding, a second to departure and a third
 * to play. The tests shorten or skip stages, run the clock to either side of a limit and look at
 * doors, seats, scenery and sound.
 */
#include "aircraft_test.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/flow/passenger_boarding_cutscene.h"
#include "game/gameplay/flow/plane_departure_cutscene.h"

namespace game {
namespace {

using test::IsNear;

class Cutscenes : public Aircraft {
protected:
    PassengerBoardingCutscene& boarding = *Manager().passengerBoardingCutscene;
    PlaneDepartureCutscene& departure = *Manager().planeDepartureCutscene;
};

TEST_F(Cutscenes, BoardingRunsThroughAPauseAndSeatsStragglersAtItsLimit) {
    // With a limit of 3 seconds, the runs of 2.8 and 0.4 stop just before and just after it. The
    // time scale is 0 throughout, so boarding must count time that a pause does not stop.
    boarding.minimumDuration = 1;
    boarding.duration = 3;
    Manager().SkipCutscene();
    Time().scale = 0;
    Run(2.8f);
    Manager().OnCutSceneComplete();  // a late end of the intro changes nothing
    EXPECT_TRUE(boarding.IsPlaying());
    EXPECT_TRUE(boarding.backDoor->IsOpen());
    EXPECT_FALSE(SeatOf("Char 8").IsSeated());

    Run(0.4f);
    EXPECT_TRUE(SeatOf("Char 8").IsSeated());
    EXPECT_FALSE(boarding.backDoor->IsOpen());
    EXPECT_TRUE(departure.IsPlaying());
    // Boarding that has already run refuses to be played again.
    EXPECT_FALSE(boarding.TryPlay({}));
}

TEST_F(Cutscenes, CharactersAreFoundByLooseNamesAndTakeOverTheirTemplatesSeats) {
    // The seat is fetched before the copy is renamed and stripped of its own, so it is certain to
    // be the one that belonged to Char 2.
    const Ref<Object> second = SeatOf("Char 2").SitPoint();
    Object& understudy = Named("Char 2").Copy();
    // Differs from "Char 2" in case, separator and a leading zero, and must still be matched.
    understudy.SetName("CHAR-02");
    understudy.Get<TarnwickSeatController>()->sitPoint = {};
    SkipToPlay();
    EXPECT_FALSE(Named("Char 2").IsActive());
    EXPECT_THAT(understudy.Position(), IsNear(second->Position(), 0.001f));
}

TEST_F(Cutscenes, BoardingWithoutACharacterIsReportedAndPassedOver) {
    // "Char 18" also ends in 8, but loose matching must not take it for "Char 8".
    Named("Char 8").SetName("Char 18");
    Manager().SkipCutscene();
    EXPECT_EQ(log.Count(LogLevel::Error, "requires a scene character named 'Char 8'."), 1);
    EXPECT_TRUE(departure.IsPlaying());
}

TEST_F(Cutscenes, TheSceneryRollsThenSinksAndASkipPutsItBack) {
    Object& scenery = *departure.patchEnvironment;
    const Vec3 start = scenery.Position();
    Manager().SkipCutscene();
    Manager().SkipCutscene();

    Run(departure.runwayStartTime - 0.1f);
    EXPECT_EQ(scenery.Position(), start);
    EXPECT_FALSE(departure.takeoffAudioSource->IsPlaying());
    // The two runs add up to exactly takeoffStartTime: the first stops 0.1 before the runway
    // start, and the second adds that 0.1 again.
    Run(departure.takeoffStartTime - departure.runwayStartTime + 0.1f);
    // The plane's roll is shown by moving the scenery backwards, by the full runway distance at
    // take-off.
    EXPECT_THAT(scenery.Position(), IsNear(start - kForward * departure.runwayTravelDistance, 0.1f));
    EXPECT_TRUE(departure.takeoffAudioSource->IsPlaying());
    Run(2);
    const Vec3 aloft = scenery.Position();
    EXPECT_LT(aloft.y, start.y - 1);

    Time().scale = 0;
    Run(1);
    // Unlike boarding, the departure stands still while the time scale is 0.
    EXPECT_EQ(scenery.Position(), aloft);

    Manager().SkipCutscene();
    EXPECT_EQ(scenery.Position(), start);
    EXPECT_FALSE(scenery.IsActive() || departure.takeoffAudioSource->IsPlaying() ||
                 departure.cinematicCamera->IsEnabled());
    EXPECT_TRUE(Manager().isGamePlaying);
}

}  // namespace
}  // namespace game
