// The game's public fields by name, as JSON. The names come from the game's own headers at build time.
// A member of a numbered family goes by its number: "ArtifactID_Equip03", "UnitEnemy12MaxNum".
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene.h"

namespace spelltide {

// Nothing if there is no such field now.
std::optional<nlohmann::json> ReadField(const Scene& scene, const std::string& name);
// Throws if there is no such field, or the value does not fit it.
void WriteField(const Scene& scene, const std::string& name, const nlohmann::json& value);
// What an Obj_ field refers to, or null.
Object* ObjectInField(const Scene& scene, const std::string& name);

// Every static field that holds plain data, as one text.
std::string DumpStatics();
// Gives every static field the value it had when the process started.
void ResetStatics();

}  // namespace spelltide
