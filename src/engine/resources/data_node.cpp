#include "engine/resources/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace skyhook {

/// Turns yaml-cpp's tree into `DataNode`s.
class DataNodeBuilder {
 public:
  explicit DataNodeBuilder(std::string fileName) : fileName_(std::make_shared<std::string>(std::move(fileName))) {}

  DataNode Parse(const std::string& yaml) const {
    try {
      const YAML::Node root = YAML::Load(yaml);
      return Build(root, root.Mark(), 0);
    } catch (const YAML::Exception& failure) {
      NodeAt(failure.mark).Fail(failure.msg);
    }
  }

 private:
  /// An alias can make a node contain itself.
  static constexpr int kDeepestNesting = 100;

  DataNode NodeAt(const YAML::Mark& mark) const {
    DataNode node;
    node.fileName_ = fileName_;
    node.line_ = std::max(mark.line, 0) + 1;
    return node;
  }

  DataNode Build(const YAML::Node& source, const YAML::Mark& mark, int depth) const {
    DataNode node = NodeAt(mark);
    if (depth > kDeepestNesting) node.Fail("nested too deeply");
    if (source.IsScalar()) {
      node.kind_ = DataNode::Kind::Scalar;
      node.text_ = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind_ = DataNode::Kind::List;
      for (const YAML::Node& item : source) node.children_.push_back(Build(item, item.Mark(), depth + 1));
    } else if (source.IsMap()) {
      node.kind_ = DataNode::Kind::Map;
      for (const auto& pair : source) {
        DataNode entry = Build(pair.second, pair.first.Mark(), depth + 1);
        entry.key_ = pair.first.Scalar();
        if (node.Find(entry.key_)) entry.Fail(fmt::format("\"{}\" is given twice", entry.key_));
        node.children_.push_back(std::move(entry));
      }
    }
    return node;
  }

  std::shared_ptr<const std::string> fileName_;
};

DataNode DataNode::Parse(const std::string& yaml, std::string fileName) {
  return DataNodeBuilder(std::move(fileName)).Parse(yaml);
}

const std::string& DataNode::Text() const {
  if (IsNull()) Fail("expected a value (a text that starts with # needs quotes)");
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<DataNode>& DataNode::Items(size_t count) const {
  if (!IsList() || children_.size() != count) Fail(fmt::format("expected a list of {}", count));
  return children_;
}

const std::vector<DataNode>& DataNode::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected names with values");
  return children_;
}

const DataNode* DataNode::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &DataNode::key_);
  return found == children_.end() ? nullptr : &*found;
}

void DataNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}:{}: {}", fileName_ ? *fileName_ : "", line_, problem));
}

}  // namespace skyhook
