/*
 * Checks how a picture becomes a level: its pixels are matched against colour lists, and a match
 * puts templates into the cell. The first tests try the matching alone, or paint small pictures
 * out of letters, hand them to the realizer through a scene and compare what it placed. The last
 * one loads the game's own scenes, step by step, and looks for unmatched colours, cramped markers
 * and gates that can be flown round. World and step are global state and are set before a scene
 * opens.
 */
#include <map>
#include <set>

#include "criticalmass/bitmaps/cmbm_level_realizer.h"
#include "criticalmass/lightning/lightning_peril_creator.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kSeriesLength = 10;

class BitmapLevelsTest : public GameTest {
 protected:
  /// Makes a picture of letters, given from the top row down.
  static void Draw(const std::string& path, const std::vector<std::string>& rows) {
    const std::map<char, Color> palette{{'.', kBlack}, {'#', kWhite}, {'r', kRed}, {'g', kGreen}, {'?', kGray}};
    auto picture = std::make_shared<Texture>(rows[0].size(), rows.size());
    // Rows arrive from the top but y counts from the bottom, so y starts at the height and is
    // lowered before use: of two rows the first lands at y 1, the second at 0.
    for (int y = picture->Height(); const std::string& row : rows) {
      std::vector<Pixel> pixels;
      for (const char letter : row) pixels.push_back(Pixel::From(palette.at(letter)));
      picture->SetPixels(0, --y, picture->Width(), pixels);
    }
    Resources::Provide<Texture>(path, picture);
  }

  /// Builds a level with those fields of the realizer, and tells what stands where.
  std::vector<std::string> Realize(std::string_view fields) {
    for (const char* name : {"Rock", "Air", "Backing", "Moss"}) AddData(fmt::format("{}.object.yaml", name), "{}");
    AddData("Marker.object.yaml", "components: [CMBMStartPayloadGoalCollector]");
    OpenScene(fmt::format("- components: [CMBMLevelRealizer: {{{}}}]", fields), fmt::format("fixture{}", ++scenes_));

    std::vector<std::string> placed;
    for (const SceneObject* cell : FindObject("TheLevel")->Children()) {
      placed.push_back(fmt::format("{} {},{}", cell->Name(), cell->Position().x, cell->Position().y));
    }
    return placed;
  }

 private:
  int scenes_ = 0;
};

TEST_F(BitmapLevelsTest, AColourIsTakenForTheNearestWithinATenth) {
  CMBMLevelSkin skin;
  EXPECT_EQ(skin.FindMapColor(kBlack), nullptr);
  skin.Mappings = {{kBlack, {}}, {{0, 0.125f, 0}, {}}};
  const auto* first = &skin.Mappings[0].Templates;
  // A difference of exactly 0.1 still matches, and alpha is ignored.
  EXPECT_EQ(skin.FindMapColor({0.1f, 0, 0, 0}), first);
  // 0.0625 is exactly halfway to 0.125, and the tie goes to the earlier entry.
  EXPECT_EQ(skin.FindMapColor({0, 0.0625f, 0}), first);
  EXPECT_EQ(skin.FindMapColor({0, 0.07f, 0}), &skin.Mappings[1].Templates);
  // The differences of the channels are added up: 0.06 + 0.06 is 0.12, too far, although neither
  // channel alone exceeds 0.1.
  EXPECT_EQ(skin.FindMapColor({0.06f, 0, 0.06f}), nullptr);

  EXPECT_TRUE(skin.IsEdge({0.09f, 0, 0, 0}, kWhite));
  // Unlike the match above, an edge needs a difference below 0.1, and it runs only from the dark
  // cell to the white one.
  EXPECT_FALSE(skin.IsEdge({0.1f, 0, 0}, kWhite));
  EXPECT_FALSE(skin.IsEdge(kWhite, kBlack));
}

TEST_F(BitmapLevelsTest, CellsAreFilledFromTheBottomRowAndAControlCellLooksBlue) {
  // The red cell places its marker and is then dressed as if it were blue, hence Backing and not
  // Rock. The green cell's control template is null, so it keeps its own look, Air, and with a
  // spacing of 4 by 7 it stands at 4,7. Black has an empty list and grey matches nothing, so
  // neither leaves an object.
  Draw("picture", {"rg?", "#.?"});
  EXPECT_THAT(Realize(R"(
      ChosenSourceTexture: picture,
      ControlSkin: {Mappings: [{Color: "#FF0000", Templates: [Marker]}, {Color: "#00FF00", Templates: [null]}]},
      VisualWorldSkin: [{IntendedSpacing: [4, 7], Mappings: [
        {Color: white, Templates: [Rock]}, {Color: black, Templates: []}, {Color: "#FF0000", Templates: [Rock]},
        {Color: "#00FF00", Templates: [Air]}, {Color: "#0000FF", Templates: [Backing]}]}])"),
              ElementsAre("Rock 0,0", "spg 0,7", "Backing 0,7", "Air 4,7"));
  EXPECT_EQ(CBM::CM::CurrentCMBMDimension().fValue(), 4);
}

TEST_F(BitmapLevelsTest, DecorationsStandOnTheSolidSideOfEachEdge) {
  Draw("picture", {"?#??", "#.#?", "?#?."});
  Realize(R"(ChosenSourceTexture: picture, VisualWorldSkin: [{
      ForeplaneItems: [{SceneObjects: [Moss], MasterScaling: 2}], ForeplaneDiceChance: {DiceCount: 0, PlusMinus: 2}}])");

  const std::vector<SceneObject*> edges = FindObject("TheLevel")->Children();
  const std::vector<Vec3> intoTheCell{kUp, kLeft, kDown, kRight};
  ASSERT_EQ(edges.size(), intoTheCell.size());
  for (size_t side = 0; side < edges.size(); ++side) {
    ASSERT_EQ(edges[side]->ChildCount(), 2);
    // Cells are 10 wide, so the edges of the cell at 10,10 lie 5 from its middle; the first,
    // facing up, is centred on 10,5.
    const Vec3 middle = Vec3(10, 10, -4) - intoTheCell[side] * 5.0f;
    for (float slot = 2; const SceneObject* moss : edges[side]->Children()) {
      EXPECT_THAT(moss->Up(), IsNear(intoTheCell[side]));
      EXPECT_NEAR(Dot(moss->Position() - middle, moss->Up()), 0, 1e-4);
      EXPECT_THAT(moss->Position(), IsNear(middle + moss->Right() * slot, 4 / 3.0f));
      EXPECT_NEAR(moss->LocalScale().x, 2, 0.2);
      slot = -slot;
    }
  }
}

TEST_F(BitmapLevelsTest, TheWorldAndTheStepPickFromListsWhoseLastEntryStandsInForTheRest) {
  Draw("first", {"#."});
  Draw("second", {".#"});
  constexpr std::string_view kFields = R"(SourceTextures: [first, second], VisualWorldSkin: [
      {Mappings: [{Color: white, Templates: [Rock]}]}, {Mappings: [{Color: white, Templates: [Moss]}]}])";
  CBM::BMLevels::SeriesSequencer().SetiValue(1);
  EXPECT_THAT(Realize(kFields), ElementsAre("Rock 10,0"));

  // World 3 and step 2 lie past the end of both lists of two, so the second skin and the second
  // picture are used, each with a warning.
  CMGlobals::SetWorldCursor(3);
  CBM::BMLevels::SeriesSequencer().SetiValue(2);
  EXPECT_THAT(Realize(kFields), ElementsAre("Moss 10,0"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("CMBMLevelRealizer: VisualWorldSkin has no entry 3",
                                          "CMBMLevelRealizer: SourceTextures has no entry 2"));
}

/// A mistyped colour would leave a hole in the rock or the wall, and a misplaced gate an unseen or a useless bolt.
void ExpectASoundLevel() {
  const CMBMLevelRealizer& realizer = *FindComponent<CMBMLevelRealizer>();
  const Color kOpenSpace = Color::FromHex(0x808080);
  for (const Pixel pixel : realizer.ChosenSourceTexture->Pixels()) {
    const Color color = pixel.ToColor();
    const bool control = realizer.ControlSkin->FindMapColor(color);
    for (const Asset<CMBMLevelSkin>& skin : realizer.VisualWorldSkin) {
      // Each pixel must belong to exactly one of three groups: control colour, skin colour or open
      // space. A sum of 0 means an unknown colour, 2 an ambiguous one.
      ASSERT_EQ(control + (skin->FindMapColor(color) != nullptr) + (color == kOpenSpace), 1);
    }
  }

  std::vector<std::string> roles;
  for (const SceneObject* cell : FindObject("TheLevel")->Children()) {
    if (!std::set<std::string>{"start", "payload", "goal", "spg"}.contains(cell->Name())) continue;
    roles.push_back(cell->Name());
    EXPECT_THAT(Physics::OverlapSphere(cell->Position(), 4), IsEmpty()) << cell->Name();
  }
  EXPECT_THAT(roles, AnyOf(UnorderedElementsAre("start", "payload", "goal"), ElementsAre("spg", "spg", "spg")));

  for (const LightningPerilCreator* creator : FindComponents<LightningPerilCreator>()) {
    const SceneObject& bolt = creator->Object();
    ASSERT_GE(bolt.ChildCount(), 2);
    const float reach = bolt.RequireComponent<BoxCollider>().Size().x / 2;
    EXPECT_THAT(bolt.Child(0).LocalPosition(), IsNear({reach, 0, 0}, 0.05f));
    // The probes lie half as far out again as the bolt reaches: for a reach of 6 they sit at -9
    // and 9, where something solid has to be.
    for (const float side : {-1.5f, 1.5f}) {
      EXPECT_FALSE(Physics::OverlapSphere(bolt.ToWorld({side * reach, 0, 0}), 0.1f).empty()) << "a way round a gate";
    }
  }
}

TEST_F(BitmapLevelsTest, EveryPictureOfTheGameMakesASoundLevel) {
  std::vector<std::string> scenes(kSeriesLength, "bmlevel010_series");
  scenes.insert(scenes.end(), {"bmlevel001", "bmlevel002"});
  std::set<const Texture*> pictures;
  for (int step = 0; const std::string& scene : scenes) {
    SCOPED_TRACE(fmt::format("{} at step {}", scene, step));
    CMGlobals::SetWorldCursor(step % CMGlobals::MaxWorlds);
    CBM::BMLevels::SeriesSequencer().SetiValue(step++);
    Drive("load " + scene);
    RunFrames();
    ExpectASoundLevel();
    pictures.insert(FindComponent<CMBMLevelRealizer>()->ChosenSourceTexture.get());
  }
  EXPECT_EQ(pictures.size(), scenes.size());
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace skyhook
