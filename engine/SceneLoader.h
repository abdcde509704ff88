// Scenes from data: assets/scenes/<Name>/ holds the scene's files, split by area
// (the format is described in docs/scene-format.md).
#pragma once
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneError {
    std::string file;    // file the error is in (relative to assets/scenes)
    std::string path;    // object path
    std::string field;   // component field or object property
    std::string message;
    bool warning = false;  // reported, but does not stop the scene
    std::string ToString() const;  // "file: path: field: message" (empty parts left out)
};

// Builds the scene into the world (between World::BeginLoad/EndLoad, which LoadSceneNow does).
// Checks everything first: on any error nothing is built and every error is reported.
// Warnings are reported too but do not stop the load.
bool LoadScene(World& w, const std::string& name, std::vector<SceneError>& errors);

// Makes LoadScene the world's scene loader (World::LoadScene / LoadSceneNow); each error and
// warning goes to the log as "scene: <error>".
void InstallSceneLoader(World& w);

// Only the check (porcelain --check-scene NAME).
bool CheckScene(const std::string& name, std::vector<SceneError>& errors);

// Every registered component with its fields and their types (porcelain --components), as Markdown.
std::string DescribeComponents();

}  // namespace engine
