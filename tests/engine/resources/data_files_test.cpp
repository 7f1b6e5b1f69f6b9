/*
 * Loads YAML objects, scenes and data assets through the game's own loaders and checks the objects
 * they build. Gadget and Recipe are registered first, so the files can name them and their
 * described fields. AddData supplies the files, and the tests then follow references, overrides,
 * error messages and the lifetime of loaded templates. Strong and weak pointers to the same kind
 * of resource show what keeps it loaded.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Wire {
  static void Describe(Fields<Wire>& fields) { fields.Add("to", &Wire::to); }
  Ref<SceneObject> to;
};

// Has a field for many of the kinds that data can fill, and records which hooks ran and where the
// object stood at the time.
class Gadget : public Component {
 public:
  static void Describe(Fields<Gadget>& fields) {
    fields.Add("power", &Gadget::power);
    fields.Add("placed", &Gadget::placed);
    fields.Add("color", &Gadget::color);
    fields.Add("platform", &Gadget::platform);
    fields.Add("note", &Gadget::note);
    fields.Add("partner", &Gadget::partner);
    fields.Add("wires", &Gadget::wires);
  }

  float power = 1;
  bool placed = false;
  Color color;
  Platform platform = Platform::Linux;
  Asset<TextAsset> note;
  Ref<Gadget> partner;
  std::vector<Wire> wires;
  Vec3 createdAt = kZero;

 private:
  void OnPlaced() override { placed = true; }
  // Shows whether the object already had its final position when the hook ran.
  void OnCreate() override { createdAt = Object().Position(); }
};

struct Recipe : DataAsset {
  static void Describe(Fields<Recipe>& fields) { fields.Add("eggs", &Recipe::eggs); }
  int eggs = 0;
};

class DataFilesTest : public GameTest {
 protected:
  DataFilesTest() {
    RegisterComponents<Gadget>();
    RegisterDataAssets<Recipe>();
    AddData("Test/Spare.object.yaml", "tag: spare");
    // The references cover the forms of a path: "./Arm" starts at the object itself, "/Arm" at the
    // root of the file, ".." at the parent, and "Test/Spare" names another file.
    AddData("Test/Machine.object.yaml", R"(
      components:
        - Gadget: {power: 5, color: "#FF000080", partner: ./Arm, wires: [to: /Arm, to: Test/Spare]}
      children:
        - {name: Arm, position: [0, 1, 0], components: [Gadget: {partner: ..}]})");
  }
};

TEST_F(DataFilesTest, ACopyPointsAtItsOwnPartsAndKeepsOuterReferences) {
  SceneObject& first = Instantiate("Test/Machine", {3, 0, 0});
  // Copies a live instance instead of a template, so its inner references must move from the first
  // machine's parts to its own.
  SceneObject& second = Instantiate(first);
  for (SceneObject* machine : {&first, &second}) {
    const Gadget& gadget = machine->RequireComponent<Gadget>();
    EXPECT_EQ(machine->Name(), "Machine");
    EXPECT_EQ(&gadget.partner->Object(), &machine->Child(0));
    EXPECT_EQ(gadget.partner->partner.Get(), &gadget);
    EXPECT_EQ(gadget.wires[0].to.Get(), &machine->Child(0));
    // This reference leads out of the machine, so both copies share its target, the template
    // itself.
    EXPECT_EQ(gadget.wires[1].to.Get(), LoadTemplate("Test/Spare"));
    // The arm's own (0, 1, 0) plus the machine's (3, 0, 0): parent and position are in place
    // before OnCreate.
    EXPECT_THAT(gadget.partner->createdAt, IsNear({3, 1, 0}));
  }
  // Two for each machine. The gadgets inside the template are not counted.
  EXPECT_EQ(FindComponents<Gadget>().size(), 4u);
}

TEST_F(DataFilesTest, AnInstanceChangesWhatItsTemplateGaveIt) {
  OpenScene(R"(
    - name: Custom
      template: Test/Machine
      components: [Gadget: {platform: iOS, wires: [to: /Later]}]
      children: [{name: Arm, position: [0, 2, 0]}, {name: Extra}]
    - name: Later)");
  SceneObject& custom = *FindObject("Custom");
  const std::vector<Gadget*> gadgets = custom.GetComponents<Gadget>();
  // The scene's Gadget entry changes the template's component instead of adding a second one.
  // Power and colour, which it does not mention, keep the template's values.
  ASSERT_EQ(gadgets.size(), 1u);
  EXPECT_EQ(gadgets[0]->power, 5);
  EXPECT_EQ(gadgets[0]->color, kRed.WithAlpha(128 / 255.0f));
  EXPECT_EQ(gadgets[0]->platform, Platform::iOS);
  // In a scene "/" starts at the scene's root, and the path may name an object that comes later in
  // the file.
  EXPECT_EQ(gadgets[0]->wires.at(0).to.Get(), FindObject("Later"));
  EXPECT_TRUE(gadgets[0]->placed);
  // OnPlaced runs for components that come from data, not for those added by code.
  EXPECT_FALSE(custom.AddComponent<Gadget>().placed);
  // Arm matches the template's child by name and changes it, while Extra matches none and is
  // added.
  EXPECT_EQ(custom.ChildCount(), 2);
  EXPECT_EQ(custom.FindChild("Arm")->Position().y, 2);
}

TEST_F(DataFilesTest, AFaultNamesItsFileAndLine) {
  // Pairs a faulty line with a part of the message it must cause. It becomes the second line of
  // its file, so the error has to say ":2:".
  const std::pair<const char*, const char*> cases[] = {
      {"colour: red", "no property \"colour\""},
      {"name: twice", "given twice"},
      {"position: [1, 2]", "list of 3"},
      {"position: [1, 2, .nan]", "a number"},
      {"layer: Nowhere", "a layer"},
      {"components: [Gizmo]", "no component \"Gizmo\""},
      {"components: [Gadget: {strength: 1}]", "no field \"strength\""},
      {"components: [Gadget: {platform: Amiga}]", "one of [Linux"},
      {"components: [Gadget: {note: Text/None}]", "no TextAsset at"},
      {"components: [Gadget: {partner: /Nobody}]", "no object \"/Nobody\""},
      {"components: [Gadget: {partner: Test/Spare}]", "no Gadget at"},
      {"children: [template: Test/{}]", "contains itself"},
      {"children: &loop [children: *loop]", "names no node"},
      {"tag: }", "flow"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto [line, problem] = cases[i];
    std::string yaml = std::string("name: broken\n") + line;
    // Puts the file's own number into the path, so that case 11 refers to Test/11 and contains
    // itself.
    if (const size_t own = yaml.find("{}"); own != std::string::npos) yaml.replace(own, 2, std::to_string(i));
    AddData(fmt::format("Test/{}.object.yaml", i), yaml);
    EXPECT_FALSE(LoadTemplate(fmt::format("Test/{}", i))) << line;
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("Test/{}.object.yaml:2: ", i)), HasSubstr(problem))));
  }
}

TEST_F(DataFilesTest, ARootReadAloneLeavesItsChildrenAndTheirTemplatesUnreadAndIsNotKept) {
  AddData("Test/Large.object.yaml", R"(
    components: [Gadget: {power: 3}]
    children: [{name: Part}, {template: Test/Absent}])");
  const Asset<Template> large = ReadTemplateRoot("Test/Large.object.yaml");
  ASSERT_TRUE(large);
  EXPECT_EQ(large->Root().Name(), "Large");
  EXPECT_EQ(large->Root().RequireComponent<Gadget>().power, 3);
  EXPECT_EQ(large->Root().ChildCount(), 0);
  // Each call reads the file anew and returns a separate object, since the result is not kept.
  EXPECT_NE(ReadTemplateRoot("Test/Large.object.yaml"), large);
  EXPECT_FALSE(ReadTemplateRoot("Test/Nothing.object.yaml"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // A full load does read the children, and fails on the template that the root alone never
  // touched.
  EXPECT_FALSE(LoadTemplate("Test/Large"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Absent")));
}

TEST_F(DataFilesTest, ReplacingTheScenesForgetsTheFilesThatNothingHoldsOrPointsInto) {
  AddData("Test/Loose.object.yaml", "tag: loose");
  AddData("Test/Held.object.yaml", "tag: held");
  AddData("Recipes/a.asset.yaml", "{type: Recipe, eggs: 1}");
  OpenScene("- {template: Test/Machine}");
  // Weak pointers watch without keeping anything loaded. Only `held` is a strong one.
  const std::weak_ptr<Template> machine = Resources::Find<Template>("Test/Machine");
  const std::weak_ptr<Template> spare = Resources::Find<Template>("Test/Spare");
  const std::weak_ptr<Template> loose = Resources::Find<Template>("Test/Loose");
  const Asset<Template> held = Resources::Find<Template>("Test/Held");
  const std::weak_ptr<Recipe> recipe = Resources::Load<Recipe>("Recipes/a");
  Resources::Provide("Test/Given", ReadTemplateRoot("Test/Loose.object.yaml"));
  const std::weak_ptr<Template> given = Resources::Find<Template>("Test/Given");
  ASSERT_FALSE(machine.expired() || spare.expired() || loose.expired() || recipe.expired() || given.expired());

  // Takes away the machine's instance, and with it the last user of its template.
  OpenScene("[]", "other");
  EXPECT_TRUE(machine.expired());
  EXPECT_TRUE(loose.expired());
  EXPECT_FALSE(spare.expired()) << "the machine's copy has a reference into it";
  EXPECT_EQ(Resources::Find<Template>("Test/Held"), held);
  EXPECT_FALSE(recipe.expired()) << "data assets are kept";
  EXPECT_FALSE(given.expired());

  AddData("Test/Loose.object.yaml", "tag: changed");
  // The file was forgotten, so it is read again and the change shows.
  EXPECT_EQ(Resources::Find<Template>("Test/Loose")->Root().Tag(), "changed");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DataFilesTest, ACopyIfThereIsNullForAMissingTemplateAndDoesNotKeepItsTemplate) {
  AddData("Test/Loose.object.yaml", "tag: loose");
  OpenScene("[]");
  const SceneObject* copy = InstantiateIfThere("Test/Loose");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Tag(), "loose");
  const std::weak_ptr<Template> loose = Resources::Find<Template>("Test/Loose");
  EXPECT_FALSE(InstantiateIfThere("Test/Absent"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Absent")));

  // Ends the life of `copy`, which must not be used after this. Its template goes too, since the
  // copy alone did not hold it.
  OpenScene("[]", "other");
  EXPECT_TRUE(loose.expired());
}

TEST(DataNodeTest, AnEntryIsLeftOutWhereverItStands) {
  // The entry stands last or in the middle, in block or flow style, and with comments around it.
  // The first text also has a name and a tag inside the children, which must not show up as keys
  // of the tree.
  for (const char* yaml : {
           "name: a\ntag: b\nchildren:\n- {name: c}\n- name: d\n  tag: e\n",
           "# A tree.\nname: a\ntag: b\nchildren: [c]\n\n# Its end.\n",
           "name: a\nchildren: [{name: c}]\ntag: b\n",
           "{name: a,\nchildren: [c], tag: b}\n",
       }) {
    const DataNode tree = DataNode::ParseWithout(yaml, "tree", "children");
    std::vector<std::string> keys;
    for (const DataNode& entry : tree.Entries()) keys.push_back(entry.Key());
    EXPECT_THAT(keys, ElementsAre("name", "tag")) << yaml;
  }
}

TEST_F(DataFilesTest, AFolderLoadsInNameOrderAndAMissingResourceIsLoggedOnce) {
  // Added in reverse, so the order of the result comes from sorting by name. RecipesOfOld only
  // begins like the folder's name, and its recipe must stay out.
  AddData("Recipes/b.asset.yaml", "{type: Recipe, eggs: 2}");
  AddData("Recipes/a.asset.yaml", "{type: Recipe, eggs: 1}");
  AddData("RecipesOfOld/c.asset.yaml", "{type: Recipe}");
  const auto recipes = Resources::LoadAll<Recipe>("Recipes");
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes[0]->Name(), "a");
  EXPECT_EQ(recipes[1]->eggs, 2);
  EXPECT_EQ(recipes[1], Resources::Load<Recipe>("Recipes/b"));

  // The first load gives null, so || goes on to the second. Two failed loads still log one error.
  EXPECT_FALSE(Resources::Load<Recipe>("Recipes/z") || Resources::Load<Recipe>("Recipes/z"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Recipes/z")));
}

}  // namespace
}  // namespace skyhook
