// Reading scene files: the scene's list of files, JSON with comments, templates and repetition.
// The result is a flat tree of objects, each with its expanded JSON, its file and its path;
// checking the fields and building the objects is SceneLoader's work.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneLoader.h"

namespace engine::scene {

using Json = nlohmann::ordered_json;

struct Node {
    std::string file;      // relative to assets/scenes ("Demo/core.json")
    std::string path;      // "Root/Child"
    std::string name;
    std::string templ;     // the template it came from, if any (for messages)
    Json body;             // the object's own keys, expanded, without "children"
    int parent = -1;
    std::vector<int> children;
};

struct Doc {
    std::string name;
    std::vector<Node> nodes;  // depth-first scene order: a parent comes before its children
    std::vector<int> roots;
};

// Parses JSON with comments; on failure fills `message` with the line and column.
bool ParseJson(const std::string& text, Json& out, std::string& message);

// Reads assets/scenes/<name>/ and expands templates and repetition. Errors are appended;
// returns false when any error (not a warning) was found.
bool ReadScene(const std::string& name, Doc& doc, std::vector<SceneError>& errors);

// The variables of a template expansion.
using Scope = std::map<std::string, Json>;
// Expands "${...}" in every string of v (a whole-string "${expr}" keeps the value's type).
// On error returns false with the message.
bool ExpandValue(Json& v, const Scope& scope, std::string& fieldPath, std::string& message);
// Evaluates one expression: numbers, variables, name[index], + - * / // %, parentheses.
bool Evaluate(const std::string& expr, const Scope& scope, Json& out, std::string& message);

// One language file of assets/text ("00-en.json"): its number, code and content.
struct Language {
    std::string file;  // relative to assets/scenes ("../text/00-en.json")
    std::string code;
    Json data;
};
// Every language file in language order; errors for unreadable files are appended.
std::vector<Language> ReadLanguages(std::vector<SceneError>& errors);

}  // namespace engine::scene
