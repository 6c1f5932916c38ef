/*
 * Keeps the home comments as one flat list that an import replaces and a lookup filters.
 * LoadDataFromServer hands the sheet's address to SheetImportHost, whose callback passes the rows
 * to ImportFromJsonRows and then tells the caller. CommentsFor reads whatever list the last import
 * or the saved asset left.
 */
#include "outgame/home/HomeCharacterDataStore.h"

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/object/Docs.h"

GH_DATA_ASSET(WVRNEscapeOut::DataStore::HomeCharacterDataStore, "HomeCharacterDataStore");
GH_DOCS({"HomeCharacterDataStore",
         "What the characters say on the home screen, by how far the player has come."},
        {"HomeCharacterCommentVO", "One comment: a character's words for a range of episodes of a chapter."},
        {"HomeCharacterCommentVO.章", "The chapter."},
        {"HomeCharacterCommentVO.開始エピソード", "The first episode it is said for."},
        {"HomeCharacterCommentVO.終了エピソード", "The last episode it is said for."},
        {"HomeCharacterCommentVO.キャラクター",
         "Who says it: a Character name, drawn with the story pictures."},
        {"HomeCharacterCommentVO.表情", "The face: an Expression name."},
        {"HomeCharacterCommentVO.コメント", "The words."});

namespace WVRNEscapeOut::DataStore {

// The result holds copies, so a later import does not change it; it is empty when no row covers
// the episode.
std::vector<HomeCharacterCommentVO> HomeCharacterDataStore::CommentsFor(int32_t chapter,
                                                                        int32_t episode) const {
    std::vector<HomeCharacterCommentVO> comments;
    for (const HomeCharacterCommentVO& comment : homeCharacterCommentVOs)
        if (comment.Covers(chapter, episode)) comments.push_back(comment);
    return comments;
}

void HomeCharacterDataStore::LoadDataFromServer(std::function<void()> loadedCallback) {
    // Without an address nothing is started and loadedCallback is not called, so a caller must not
    // wait for it.
    if (loadingGoogleSpreadSheetUrl.empty()) return;
    // A store owned by a shared pointer stays alive until its import has ended.
    std::shared_ptr<HomeCharacterDataStore> self = weak_from_this().lock();
    // Without a shared owner, self points here but owns nothing: releasing it deletes nothing, and
    // whoever owns the store must keep it alive until the callback has run.
    if (!self) self = std::shared_ptr<HomeCharacterDataStore>(std::shared_ptr<void>(), this);
    Orvo::DataUtil::SheetImportHost::Start(loadingGoogleSpreadSheetUrl,
                                           [self, loadedCallback](const std::vector<std::string>& rows) {
                                               // Imported before the callback, which therefore
                                               // finds the new list in place.
                                               self->ImportFromJsonRows(rows);
                                               if (loadedCallback) loadedCallback();
                                           });
}

Orvo::DataUtil::SheetImportSummary HomeCharacterDataStore::ImportFromJsonRows(
    const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the home comments");
    homeCharacterCommentVOs = Orvo::DataUtil::JsonRows::Read<HomeCharacterCommentVO>(jsonRows);
    Orvo::DataUtil::SheetImportSummary summary;
    summary.rowsRead = homeCharacterCommentVOs.size();
    return summary;
}

}  // namespace WVRNEscapeOut::DataStore
