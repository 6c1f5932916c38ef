/*
 * Collects the commands, speaker and text of one cut and answers questions about them. AddCommand
 * keeps each command and also turns character, background and picture commands into objects of
 * their own; the value getters instead search the kept commands when asked. SetDataStore passes
 * the sprite store to the objects existing at that moment, so it has to come after the last
 * AddCommand.
 */
#include "macro_story/cuts/CutVO.h"

#include <string_view>

#include "story/cuts/CommandWrapVO.h"

namespace Orvo::ADVGame {

namespace {

// Cuts the folders first, then the last extension: "bgm/town.night.ogg" gives "town.night". With
// the folders gone, a dot in a folder name cannot be taken for the start of the extension.
std::string_view AssetName(std::string_view path) {
    if (size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return path;
}

const OrvoAudioAsset* FindClip(const std::vector<OrvoAudioAsset>& list, const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string_view wanted = AssetName(file);
    for (const auto& asset : list)
        if (asset.Audio() && asset.Audio()->name == wanted) return &asset;
    return nullptr;
}

std::string FileValue(const ICommandWrapVO& command) {
    const CommandVO* file = CommandWrapVO::FindValue(command.CommandValues(), CommandValueType::FILE);
    return file ? file->Value() : std::string();
}

// True even when the file value is empty, which FileValue alone could not tell from a missing one.
bool HasFile(const ICommandWrapVO& command) {
    return CommandWrapVO::FindValue(command.CommandValues(), CommandValueType::FILE) != nullptr;
}

}  // namespace

void CutVO::AddCommand(std::shared_ptr<ICommandWrapVO> commandWrapVO) {
    if (!commandWrapVO) return;
    switch (commandWrapVO->CommandHeadVO().CommandType()) {
        case CommandType::CARACTER:
            caracters.push_back(std::make_shared<CharacterVO>(commandWrapVO));
            break;
        case CommandType::BG:
        case CommandType::EV:
            if (HasFile(*commandWrapVO))
                backgroundVO = std::make_shared<ADVImageVO>(FileValue(*commandWrapVO));
            break;
        case CommandType::SHOW_IMAGE:
            if (HasFile(*commandWrapVO)) imageVO = std::make_shared<ADVImageVO>(FileValue(*commandWrapVO));
            break;
        default:
            break;
    }
    // Moved last, since the cases above still read it. Types without a case are kept too, as the
    // getters search this list.
    commands.push_back(std::move(commandWrapVO));
}

void CutVO::SetWindowCharacterName(std::string windowCharacterName) {
    windowVO.SetWindowCharacterName(std::move(windowCharacterName));
}

void CutVO::SetWindowText(std::string windowText) { windowVO.SetWindowText(std::move(windowText)); }

// Characters and pictures need no test of their own, as each comes from a command that is also in
// the list.
bool CutVO::IsEmptyVO() const {
    return commands.empty() && windowVO.WindowCharacterName().empty() && windowVO.WindowText().empty();
}

// Takes the getter as a member pointer, so that one loop serves all the value getters below; the
// result is empty when no command has a value.
std::string CutVO::FirstValue(std::string (ICommandWrapVO::*value)() const) const {
    for (const auto& command : commands)
        if (std::string text = ((*command).*value)(); !text.empty()) return text;
    return {};
}

std::string CutVO::SelTagValue() const { return FirstValue(&ICommandWrapVO::SelTagValue); }
std::string CutVO::BGMValue() const { return FirstValue(&ICommandWrapVO::BGMValue); }
std::string CutVO::ActionValue() const { return FirstValue(&ICommandWrapVO::ActionValue); }
std::string CutVO::BGValue() const { return FirstValue(&ICommandWrapVO::BGValue); }
std::string CutVO::SEValue() const { return FirstValue(&ICommandWrapVO::SEValue); }
std::string CutVO::JumpToValue() const { return FirstValue(&ICommandWrapVO::JumpToValue); }
std::string CutVO::SelectTitleValue() const { return FirstValue(&ICommandWrapVO::SelectTitleValue); }

const OrvoAudioAsset* CutVO::OrvoAudio() const {
    return aDVAudioDataStore ? FindClip(aDVAudioDataStore->OrvoAudios(), BGMValue()) : nullptr;
}

const OrvoAudioAsset* CutVO::SE() const {
    return aDVAudioDataStore ? FindClip(aDVAudioDataStore->OrvoSEs(), SEValue()) : nullptr;
}

std::vector<std::shared_ptr<ICaracterVO>> CutVO::Caracters() const {
    // The list is a copy, but its entries are the cut's own characters, so a change made to one of
    // them also shows here.
    return {caracters.begin(), caracters.end()};
}

void CutVO::SetDataStore(std::shared_ptr<IADVSpriteDataStore> spriteStore,
                         std::shared_ptr<IADVAudioDataStore> audioStore) {
    aDVSpriteDataStore = std::move(spriteStore);
    aDVAudioDataStore = std::move(audioStore);
    for (auto& character : caracters) character->SetDataStore(aDVSpriteDataStore);
    if (backgroundVO) backgroundVO->SetDataStore(aDVSpriteDataStore);
    if (imageVO) imageVO->SetDataStore(aDVSpriteDataStore);
}

}  // namespace Orvo::ADVGame
