// The checks of `lint` for what each thing needs beside it to be shown whole: an item its
// picture, a quest its hints, home comments and stage title, a macro's character its stage entry.
#include <set>
#include <string>

#include "escape/items/ItemDataStore.h"
#include "escape/progress/GameSceneDataStore.h"
#include "macro_story/cuts/CutVO.h"
#include "outgame/controller/OutGameDataStore.h"
#include "outgame/home/HomeCharacterDataStore.h"
#include "outgame/quests/StageQuest.h"
#include "story/cuts/ICaracterVO.h"
#include "story/cuts/ICutVO.h"
#include "story/hints/HintDataStore.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "tools/Lint.h"

namespace tool {

// Walks the loaded item stores and warns once for each item whose Sprite() is null. The line is
// looked up at the item's own "sprite" field, so the second item of a store is sought at
// /fields/items/1/sprite.
void CheckItemPictures(Lint& lint, const LintContent& content) {
    for (const auto& [file, store] : content.AssetsOf<Orvo::EscapeFramework::ItemDataStore>())
        for (size_t i = 0; i < store->items.size(); ++i) {
            const auto& item = store->items[i];
            if (item.Sprite()) continue;
            lint.Warning(file, lint.Line(file, Ptr(Ptr("/fields/items", i), "sprite")),
                         "item " + std::to_string(item.ID()) + " (" + item.ItemName() +
                             ") has no picture: the item window and its detail show an empty cell (an import "
                             "gives a new item none; set its \"sprite\")");
        }
}

// Takes each quest by itself and runs three independent searches for it: hints, home comment,
// stage title. Each search is reported only if the content has at least one store of that kind, so
// content without any hint store gives no hint warnings at all.
void CheckQuestCompanions(Lint& lint, const LintContent& content) {
    const auto hints = content.AssetsOf<Orvo::ADVGame::HintDataStore>();
    const auto comments = content.AssetsOf<WVRNEscapeOut::DataStore::HomeCharacterDataStore>();
    const auto stages = content.AssetsOf<Orvo::EscapeFramework::GameSceneDataStore>();
    for (const auto& [file, store] : content.AssetsOf<Orvo::WVRNEscape::OutGameDataStore>())
        for (size_t i = 0; i < store->questList.size(); ++i) {
            const auto& quest = store->questList[i];
            const int chapter = quest.Chapter(), episode = quest.Episode();
            const std::string name = "quest " + std::to_string(quest.ID()) + " (chapter " +
                                     std::to_string(chapter) + " episode " + std::to_string(episode) + ")";
            const int line = lint.Line(file, Ptr("/fields/questList", i));
            bool hinted = false;
            // A hint belongs to the quest when both numbers match exactly. The stores are pooled,
            // so a hint in any of them is enough.
            for (const auto& [hintFile, hintStore] : hints)
                for (const auto& hint : hintStore->hintData)
                    hinted |= hint.Chapter() == chapter && hint.Episode() == episode;
            if (!hints.empty() && !hinted)
                lint.Warning(file, line,
                             name + " has no hints (assets/HintDataStore): its hint dialog lists nothing");
            bool commented = false;
            // A home comment covers a span of episodes with both ends included: one for chapter 2,
            // sections 1 to 3, serves episode 3 of that chapter but not episode 4.
            for (const auto& [commentFile, commentStore] : comments)
                for (const auto& comment : commentStore->homeCharacterCommentVOs)
                    commented |= comment.ChapterNumber() == chapter &&
                                 comment.MinSectionNumber() <= episode &&
                                 episode <= comment.MaxSectionNumber();
            if (!comments.empty() && !commented)
                lint.Warning(file, line,
                             name +
                                 " has no home comment (assets/HomeCharacterDataStore): the home screen's "
                                 "character says nothing while it is the quest to play");
            // StageQuest turns the chapter and episode into the scene name. Taking the name from
            // there keeps this check on the same name that CheckReferencedScenes looks for in the
            // build list.
            WVRNEscapeOut::StageQuest stage;
            stage.chapter = chapter;
            stage.episode = episode;
            bool titled = false;
            // The name and the title must be found in the same entry. An entry for the right scene
            // with an empty title does not count.
            for (const auto& [stageFile, stageStore] : stages)
                for (const auto& scene : stageStore->escapeSceneObjects)
                    titled |= scene.OrvoSceneObject().SceneName() == stage.SceneName() &&
                              !scene.StageTitle().empty();
            if (!stages.empty() && !titled)
                lint.Warning(file, line,
                             name + " has no stage title: its scene \"" + stage.SceneName() +
                                 "\" has no titled entry in assets/GameSceneDataStore, so the transition bar "
                                 "cannot offer it");
        }
}

// Looks up the characters of the macros' cuts in the first sprite store found, and warns where one
// has no character entity there. Without such a store nothing is reported.
void CheckMacroCharacters(Lint& lint, const LintContent& content) {
    std::shared_ptr<Orvo::ADVGame::ADVSpriteDataStore> sprites;
    for (const auto& [file, asset] : content.assets)
        if (!sprites) sprites = std::dynamic_pointer_cast<Orvo::ADVGame::ADVSpriteDataStore>(asset);
    if (!sprites) return;
    for (const auto& [file, cuts] : content.macros) {
        // Made anew for each macro file, so a name is told once per file: a character lacking its
        // entry in two macros gives two warnings, however many cuts it is in.
        std::set<std::string> told;
        for (const auto& cut : cuts)
            for (const auto& character : cut->Caracters()) {
                const std::string name = character->Name();
                // The order of the two tests matters: a name enters the set only after its lookup
                // has failed, and a failed insert means that it was already told for this macro.
                if (sprites->FindCharacterEntity(character->Character()) || !told.insert(name).second)
                    continue;
                lint.Warning(file, MacroLine(lint, file, name, ""),
                             name +
                                 " has no stage entry (characterEntities of assets/ADVSpriteDataStore): the "
                                 "macro's [" +
                                 name + " ...] lines place no one");
            }
    }
}

}  // namespace tool
