/*
 * Builds a JSON tree in place from a sequence of visitor calls. Values go into the container on
 * top of a stack; a Begin call pushes a new one and End returns to its parent. Each Begin
 * therefore needs its own End.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Fields.h"

namespace engine {

// Fields written into a JSON object: the state dump's form.
class JsonFields : public FieldVisitor {
 public:
  // The caller keeps ownership of the root, which must outlive this visitor.
  explicit JsonFields(nlohmann::json& out) : open_{&out} {}

  void Null(const char* name) override { Put(name, nullptr); }
  void Bool(const char* name, bool value) override { Put(name, value); }
  void Integer(const char* name, long long value) override { Put(name, value); }
  void Unsigned(const char* name, unsigned long long value) override { Put(name, value); }
  void Float(const char* name, float value) override;
  void Double(const char* name, double value) override { Put(name, value); }
  void String(const char* name, std::string_view value) override { Put(name, value); }
  void Json(const char* name, nlohmann::json value) override { Put(name, std::move(value)); }
  // The pointer into the parent stays valid because nothing is added to the parent until this
  // child is closed.
  void BeginObject(const char* name) override { open_.push_back(&Put(name, nlohmann::json::object())); }
  void BeginArray(const char* name) override { open_.push_back(&Put(name, nlohmann::json::array())); }
  void End() override { open_.pop_back(); }

 private:
  nlohmann::json& Put(const char* name, nlohmann::json value);
  std::vector<nlohmann::json*> open_;
};

}  // namespace engine
