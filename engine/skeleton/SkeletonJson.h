#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData;
class Animation;

// Reads the skeleton JSON format (docs/CONTENT_FORMATS.md, "Skeletons") into SkeletonData.
// Every problem is logged as one line naming the source and the entry; the entry is skipped
// (or a field falls back to its default) and reading goes on.
class SkeletonJson {
  public:
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string_view sourceName,
                                              const std::filesystem::path& directory);

  private:
    SkeletonJson(SkeletonData& data, std::string_view sourceName);

    void ReadAll(const nlohmann::json& root);
    void ReadBounds(const nlohmann::json& bounds);
    void ReadAtlas(const nlohmann::json& atlas);
    void ReadBones(const nlohmann::json& bones);
    void ReadSlots(const nlohmann::json& slots);
    void ReadSkins(const nlohmann::json& skins);
    void ReadSkin(const std::string& skinName, const nlohmann::json& skin);
    void ReadAnimations(const nlohmann::json& animations);
    void ReadAnimation(const std::string& name, const nlohmann::json& animation);
    void ReadBoneTimelines(Animation& animation, const nlohmann::json& bones,
                           const std::string& where);
    void ReadSlotTimelines(Animation& animation, const nlohmann::json& slots,
                           const std::string& where);
    void ReadEvents(Animation& animation, const nlohmann::json& events, const std::string& where);

    // Field readers: a missing field gives the fallback silently, a wrong one logs and gives it.
    float Number(const nlohmann::json& object, const char* key, float fallback,
                 const std::string& where);
    bool Integer(const nlohmann::json& object, const char* key, int& out, const std::string& where);
    const std::string* String(const nlohmann::json& object, const char* key,
                              const std::string& where);
    int Intern(std::string_view name);
    void Warn(const std::string& message);

    SkeletonData& _data;
    std::string _source;
    std::vector<int> _pageRemap;  // page index in the file → loaded page index, -1 if skipped
};

}  // namespace engine
