#include "model/line_numbers.h"

#include <array>
#include <cmath>
#include <variant>

namespace model {

namespace {

constexpr int kLeafBits = 10;  // a leaf holds 1024 numbers' bits
constexpr int kInnerBits = 3;  // an inner node 8 children
constexpr std::size_t kWords = (std::size_t{1} << kLeafBits) / 64;
constexpr std::size_t kChildren = std::size_t{1} << kInnerBits;

// The numbers a tree of this height reaches: 0 to Reach(height) - 1.
constexpr std::uint64_t Reach(int height) {
  return std::uint64_t{1} << (kLeafBits + kInnerBits * height);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

struct LineNumbers::Node {
  using Children = std::array<std::shared_ptr<Node>, kChildren>;
  using Bits = std::array<std::uint64_t, kWords>;
  std::variant<Children, Bits> content;
};

void LineNumbers::Clear() {
  root_.reset();
  height_ = 0;
  state_ = State::kBlanks;
  too_large_ = false;
  value_ = 0;
}

void LineNumbers::Read(std::string_view text) {
  // A line's number is settled when a character shows whether the digits
  // were a plain numeral; a line break ends the line either way.
  const auto settle = [this](bool numbered) {
    if (numbered && !too_large_ && value_ >= 1) Add(value_);
    state_ = State::kDone;
  };
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      if (Pending()) settle(true);
      state_ = State::kBlanks;
      too_large_ = false;
      value_ = 0;
      continue;
    }
    switch (state_) {
      case State::kBlanks:
        if (IsDigit(c)) {
          state_ = State::kDigits;
          value_ = static_cast<std::uint64_t>(c - '0');
        } else if (!IsBlank(c)) {
          state_ = State::kDone;
        }
        break;
      case State::kDigits:
        if (IsDigit(c)) {
          if (!too_large_) value_ = value_ * 10 + static_cast<std::uint64_t>(c - '0');
          too_large_ = too_large_ || value_ > kLargest;
        } else if (c == '.') {
          settle(false);
        } else if (c == 'E' || c == 'e') {
          state_ = State::kExponent;
        } else {
          settle(true);
        }
        break;
      case State::kExponent:
        if (c == '+' || c == '-') {
          state_ = State::kExponentSign;
        } else {
          settle(!IsDigit(c));
        }
        break;
      case State::kExponentSign:
        settle(!IsDigit(c));
        break;
      case State::kDone:
        break;
    }
  }
}

bool LineNumbers::Pending() const {
  return state_ == State::kDigits || state_ == State::kExponent || state_ == State::kExponentSign;
}

void LineNumbers::Add(std::uint64_t number) {
  if (!root_) {
    height_ = 0;
    root_ = std::make_shared<Node>(Node{Node::Bits{}});
  }
  while (number >= Reach(height_)) {
    Node::Children children{};
    children[0] = std::move(root_);
    root_ = std::make_shared<Node>(Node{children});
    ++height_;
  }
  // Down the path, copying every node that is shared.
  std::shared_ptr<Node>* node = &root_;
  for (int level = height_; level > 0; --level) {
    if (node->use_count() != 1) *node = std::make_shared<Node>(**node);
    auto& children = std::get<Node::Children>((*node)->content);
    std::shared_ptr<Node>& child =
        children[number >> (kLeafBits + kInnerBits * (level - 1)) & (kChildren - 1)];
    if (!child) {
      child = std::make_shared<Node>(level == 1 ? Node{Node::Bits{}} : Node{Node::Children{}});
    }
    node = &child;
  }
  if (node->use_count() != 1) *node = std::make_shared<Node>(**node);
  const std::uint64_t bit = number & (Reach(0) - 1);
  std::get<Node::Bits>((*node)->content)[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

bool LineNumbers::HoldsInTree(std::uint64_t number) const {
  if (!root_ || number >= Reach(height_)) return false;
  const Node* node = root_.get();
  for (int level = height_; level > 0; --level) {
    const auto& children = std::get<Node::Children>(node->content);
    node = children[number >> (kLeafBits + kInnerBits * (level - 1)) & (kChildren - 1)].get();
    if (node == nullptr) return false;
  }
  const std::uint64_t bit = number & (Reach(0) - 1);
  return (std::get<Node::Bits>(node->content)[bit / 64] >> (bit % 64) & 1) != 0;
}

bool LineNumbers::Holds(double number) const {
  if (!(number >= 1 && number <= static_cast<double>(kLargest)) || number != std::floor(number)) {
    return false;
  }
  const auto whole = static_cast<std::uint64_t>(number);
  return HoldsInTree(whole) || (Pending() && !too_large_ && value_ == whole);
}

void LineNumbers::VisitBlocks(BlockVisitor& visitor) const {
  const auto visit = [&visitor](const auto& self, const Node* node) -> void {
    if (node == nullptr || !visitor.Enter(node, sizeof(Node))) return;
    if (const auto* children = std::get_if<Node::Children>(&node->content)) {
      for (const auto& child : *children) self(self, child.get());
    }
  };
  visit(visit, root_.get());
}

bool operator==(const LineNumbers& a, const LineNumbers& b) {
  if (a.state_ != b.state_ || a.too_large_ != b.too_large_ || a.value_ != b.value_ ||
      a.height_ != b.height_ || !a.root_ != !b.root_) {
    return false;
  }
  // The same numbers make trees of the same shape: a height grows only for a
  // number added, and a node is made only on the way to one.
  const auto same = [](const auto& self, const LineNumbers::Node* x,
                       const LineNumbers::Node* y) -> bool {
    if (x == y) return true;
    if (x == nullptr || y == nullptr || x->content.index() != y->content.index()) return false;
    if (const auto* bits = std::get_if<LineNumbers::Node::Bits>(&x->content)) {
      return *bits == std::get<LineNumbers::Node::Bits>(y->content);
    }
    const auto& xs = std::get<LineNumbers::Node::Children>(x->content);
    const auto& ys = std::get<LineNumbers::Node::Children>(y->content);
    for (std::size_t i = 0; i < kChildren; ++i) {
      if (!self(self, xs[i].get(), ys[i].get())) return false;
    }
    return true;
  };
  return same(same, a.root_.get(), b.root_.get());
}

}  // namespace model
