/*
 * Supplies the word lists the parser compares with: character names for the first word of a
 * command, costumes and faces for its values. Each list is built on first use and returned by
 * reference to a static, so views of its strings stay valid while the parser runs.
 */
#include "macro_story/parser/ParseCommandList.h"

#include "story/scenario/Character.h"

namespace Orvo::ADVGame::ParseUtil {

const std::vector<std::string>& ParseCommandList::characterList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names;
        for (auto& [name, value] : gh::EnumNames<Character>::Get()) {
            const int n = static_cast<int>(value);
            // Admits values 1 to 12 and 14; 13, for one, is skipped and its name is no command
            // word.
            if ((n >= 1 && n <= 12) || n == 14) names.emplace_back(name);
        }
        // Added by hand, in addition to the names taken from the enum.
        names.emplace_back("ナレーション");
        return names;
    }();
    return list;
}

const std::vector<std::string>& ParseCommandList::costumeList() {
    static const std::vector<std::string> list{"制服(冬服)", "私服(部屋着)",   "私服(コート)", "冬服",
                                               "私服(冬服)", "制服(ジャージ)", "通常服"};
    return list;
}

const std::vector<std::string>& ParseCommandList::faceList() {
    // Entries match whole, so 微笑 and 微笑(眼鏡) are separate faces.
    static const std::vector<std::string> list{
        "真顔",           "悲しみ",     "真顔(眼鏡)", "半目",     "半目(眼鏡)", "微笑",
        "笑顔",           "微笑(眼鏡)", "驚き",       "泣き",     "微笑照れ",   "半目照れ",
        "ふてくされ照れ", "驚き照れ",   "真顔照れ",   "笑顔照れ", "ふてくされ", "ときめき",
        "怒り",           "怒り照れ",   "笑顔(眼鏡)", "目閉じ"};
    return list;
}

}  // namespace Orvo::ADVGame::ParseUtil
