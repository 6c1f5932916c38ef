#include "data/packages/OrvoShippedDataUtil.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/WebRequest.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/task/Awaitables.h"

namespace Orvo::UISystem {

namespace fs = std::filesystem;

namespace {
std::string LastPart(const std::string& url) {
    auto slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}
}  // namespace

gh::Task<void> OrvoShippedDataUtil::CopyShippedDataFilesToPersistentDataPath(
    std::vector<std::string> fileNameList, std::function<void()> onEndCallBack) {
    const std::string root = gh::Folders::ContentDir().string();
    const fs::path target = gh::Folders::DataDir();
    for (const auto& name : fileNameList) {
        gh::Task<void> save = SaveMediaPackFromUrl(root + "/" + name, target);
        co_await save;
    }
    if (onEndCallBack) onEndCallBack();
}

gh::Task<void> OrvoShippedDataUtil::SaveMediaPackFromUrl(std::string url, fs::path saveFolderPath) {
    const std::string fileName = LastPart(url);
    // An address of the network, or a file shipped with the game.
    bool remote = url.starts_with("http://") || url.starts_with("https://");
    auto request = remote ? gh::WebRequest::Get(url, gh::WebBody::Package)
                          : gh::WebRequest::GetShippedFile(url, gh::WebBody::Package);
    auto awaitRequest = operator co_await(request);
    auto done = co_await awaitRequest;
    const std::string& bytes = done->text();
    bool failed = done->isNetworkError() || done->isHttpError();
    if (!done->error().empty()) gh::Log::Info(done->error());
    if (failed || fileName.empty())
        gh::Log::Warning("nothing written for " + url +
                         (fileName.empty() ? ": no file name" : ": the request failed"));
    else
        Write(bytes, saveFolderPath, fileName);
    auto nextFrame = gh::NextFrame();
    co_await nextFrame;
}

bool OrvoShippedDataUtil::Write(const std::string& bytes, const fs::path& saveFolderPath,
                                const std::string& fileName) {
    try {
        gh::Log::Info("ファイル書き込み処理:" + saveFolderPath.string());
        if (!fs::is_directory(saveFolderPath)) {
            gh::Log::Info("フォルダ作成=" + saveFolderPath.string());
            fs::create_directories(saveFolderPath);
        }
        gh::Log::Info("ファイル書き込み:" + saveFolderPath.string() + "/" + fileName);
        gh::Folders::WriteFileAtomic(saveFolderPath / fileName, bytes);
        // The pictures and clips decoded so far are let go, as a whole unload of unused assets.
        gh::Sprite::ClearCache();
        gh::AudioClip::ClearCache();
        return true;
    } catch (const std::exception& e) {
        gh::Log::Info(std::string("ファイル解凍失敗=") + e.what());
        return false;
    }
}

bool OrvoShippedDataUtil::SaveShippedFileNow(const std::string& path, const fs::path& saveFolderPath) {
    std::string bytes;
    try {
        bytes = gh::Folders::ReadFile(gh::Folders::ContentDir() / path);
    } catch (const std::exception& e) {
        gh::Log::Warning(std::string("nothing written for ") + path + ": " + e.what());
        return false;
    }
    return Write(bytes, saveFolderPath, LastPart(path));
}

}  // namespace Orvo::UISystem
