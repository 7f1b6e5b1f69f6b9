/*
 * Turns the nodes of a data file into the values of C++ fields, and copies such fields from one
 * object to another. `FieldList` holds each field as an untyped pointer with two functions made
 * for its type; `Read` finds the field by its key and passes the node through them to the matching
 * `ReadField` overload. The overloads parse the text and write into the field itself. Bad input
 * ends in `Fail` on the node concerned, which does not return, so fields read earlier keep their
 * new values.
 */
#include "engine/resources/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/strings.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

template <class Value>
Value Expect(const DataNode& node, std::optional<Value> value, std::string_view expected) {
  if (!value) node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.Text()));
  // Reached only with a value, because `Fail` does not return.
  return *value;
}

float ReadFloat(const DataNode& node) { return Expect(node, ParseFloat(node.Text()), "a number"); }

template <class Vector>
Vector ReadVector(const DataNode& node) {
  // One number fills every component: 2 read as a `Vec3` gives (2, 2, 2).
  if (node.IsScalar()) return Vector(ReadFloat(node));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadFloat(node.Items(Vector::length())[i]);
  return vector;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

// Takes a copy, because a six-digit colour is first completed with an opaque alpha: "#FF8000"
// becomes "#FF8000FF".
std::optional<Color> ParseHexColor(std::string text) {
  if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
  if (text.size() != std::string_view("#RRGGBBAA").size() || text.front() != '#') return std::nullopt;
  unsigned rgba = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12345G" ends short of `end`
  // and is refused.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // "#FF800080" splits into the colour 0xFF8000 and the alpha 0x80 / 255, about 0.5.
  return Color::FromHex(rgba >> 8).WithAlpha((rgba & 0xFF) / 255.0f);
}

/// The text resource "palette" has a name and a colour on each line.
std::optional<Color> PaletteColor(std::string_view name) {
  const Asset<TextAsset> palette = Resources::Find<TextAsset>("palette");
  for (const std::string& line : Split(palette ? palette->text : "", '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    // The first line with the name decides, even when its colour turns out malformed.
    if (words.front() == name) return ParseHexColor(words.back());
  }
  return std::nullopt;
}

Color ReadOneWordColor(const DataNode& node) {
  const std::string& text = node.Text();
  // A missing palette, an unknown name and a malformed colour all come back empty and give the
  // same error.
  return Expect(node, text.starts_with('#') ? ParseHexColor(text) : PaletteColor(text), "a colour");
}

}  // namespace

// Fields that the map does not mention keep the values they had, so defaults set beforehand
// survive.
void FieldList::Read(const FieldSource& source, std::string_view otherKey) const {
  for (const DataNode& entry : source.node.Entries()) {
    const auto field = std::ranges::find(fields_, entry.Key(), &Field::name);
    if (field != fields_.end()) {
      field->read(source.At(entry), field->value);
    } else if (entry.Key() != otherKey) {
      std::vector<std::string> names;
      for (const Field& known : fields_) names.emplace_back(known.name);
      entry.Fail(fmt::format("there is no field \"{}\" among [{}]", entry.Key(), Join(names, ", ")));
    }
  }
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
  // Fields are paired by position, not by name, so both lists must come from the same `Describe`,
  // in the same order.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i].copy(original.fields_[i].value, fields_[i].value, copies);
}

void ReadField(const FieldSource& source, bool& value) {
  value = Expect(source.node, ParseBool(source.node.Text()), "true or false");
}

void ReadField(const FieldSource& source, int& value) {
  value = Expect(source.node, ParseInt(source.node.Text()), "a whole number");
}

void ReadField(const FieldSource& source, float& value) { value = ReadFloat(source.node); }
void ReadField(const FieldSource& source, std::string& value) { value = source.node.Text(); }
void ReadField(const FieldSource& source, Vec2& value) { value = ReadVector<Vec2>(source.node); }
void ReadField(const FieldSource& source, Vec3& value) { value = ReadVector<Vec3>(source.node); }
void ReadField(const FieldSource& source, Vec4& value) { value = ReadVector<Vec4>(source.node); }

void ReadField(const FieldSource& source, Quat& value) {
  // Without this check a single number would pass `ReadVector` as the same angle for all three
  // axes.
  if (!source.node.IsList()) source.node.Fail("expected three angles");
  value = Euler(ReadVector<Vec3>(source.node));
}

void ReadField(const FieldSource& source, Color& value) {
  const DataNode& node = source.node;
  if (!node.IsList()) {
    value = ReadOneWordColor(node);
  } else if (node.Items().size() == 2) {
    // ["#FF0000", 0.5] is red at half alpha; the number replaces any alpha that the word itself
    // brought.
    value = ReadOneWordColor(node.Items()[0]).WithAlpha(ReadFloat(node.Items()[1]));
  } else {
    const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
    value = {channels.r, channels.g, channels.b, channels.a};
  }
}

void ReadField(const FieldSource& source, Rect& value) {
  const Vec4 numbers = ReadVector<Vec4>(source.node);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(const FieldSource& source, Layer& value) {
  value = Expect(source.node, Layer::Find(source.node.Text()), "a layer");
}

void ReadField(const FieldSource& source, LayerMask& value) {
  const DataNode* excepted = source.node.IsMap() ? source.node.Find("except") : nullptr;
  std::vector<Layer> layers;
  // Either a plain list of layers or a map whose `except` holds the list; an empty list under
  // `except` therefore selects everything.
  ReadField(excepted ? source.At(*excepted) : source, layers);
  value = {};
  for (Layer layer : layers) value = value | layer;
  if (excepted) value = ~value;
}

int ReadEnumValue(const DataNode& node, const EnumNames& names) {
  return Expect(node, names.Value(node.Text()), fmt::format("one of [{}]", names.List()));
}

SceneObject& ReadReferredObject(const FieldSource& source) {
  const std::string& path = source.node.Text();
  if (path.starts_with('/') || path.starts_with('.')) {
    SceneObject* from = path.starts_with('/') ? source.fileRoot : source.object;
    // The starting object is null for a value read through `ReadValue`, and the reference then
    // fails like one to an unknown object.
    SceneObject* found = from ? from->FindChild(path) : nullptr;
    if (!found) source.node.Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
  }
  const Asset<Template> found = Resources::Find<Template>(path);
  if (!found) FailMissing(source.node, typeid(Template));
  // The reference does not hold the template.
  Resources::KeepForTheRun<Template>(path);
  // Outlives `found`, because the cache still holds the template and `KeepForTheRun` has exempted
  // it from `ForgetUnused`. `UnmountAll` still drops it.
  return found->Root();
}

void FailMissing(const DataNode& node, const std::type_info& wanted) {
  node.Fail(fmt::format("there is no {} at \"{}\"", TypeName(wanted), node.Text()));
}

}  // namespace skyhook
