/*
 * Runs the sheet download routines against a local server and checks the text, rows or records
 * handed to the callbacks, for good answers as well as failed ones. A test first writes the
 * server's address into the settings, then starts a routine on a new host object and steps frames
 * until its optionals are filled. The callbacks write to the test's locals by reference, so the
 * results may be read only after that wait. Failures are checked in two places, the log and the
 * callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/import/CSVFromGoogleSpreadSheet.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "data/import/StartCorutinReferrer.h"
#include "engine/io/WebRequest.h"
#include "engine/object/World.h"
#include "tests/data/import/SheetServer.h"
#include "tests/support/Harness.h"

using Orvo::DataUtil::CSVFromGoogleSpreadSheet;
using Orvo::DataUtil::JsonFromGoogleSpreadSheet;
using sheettest::Reply;
using sheettest::SheetServer;
using Rows = std::vector<std::string>;

namespace {

// The tab id stands in the fragment, which HTTP does not send to a server. A request for
// kExportTarget therefore proves that the routine moved it into the query.
constexpr const char* kSheetPath = "/spreadsheets/d/1AbCdEf/edit#gid=42";
constexpr const char* kExportTarget = "/spreadsheets/d/1AbCdEf/export?format=csv&gid=42";

// The id starts at -1 so that a 0 read from an empty cell can be told from a field that was never
// written.
struct QuestRow {
    int id = -1;
    std::string title;
    static void Fields(gh::FieldSet<QuestRow>& f) {
        f("id", &QuestRow::id);
        f("title", &QuestRow::title);
    }
};

class SheetFetch : public ::testing::Test {
  protected:
    // The address is pasted into the JSON without escaping, so it must hold no quote or backslash.
    void PointSettingsAt(const std::string& baseAddress) {
        harness_.Write("settings/sheets.json", "{\"baseAddress\": \"" + baseAddress + "\"}");
    }

    // The store contract: a temporary object hosts the routine.
    StartCorutinReferrer* Host() {
        // Each call makes a new object, so two fetches started in one test run on separate hosts.
        return gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
    }

    gh::test::Harness harness_;
};

}  // namespace

TEST_F(SheetFetch, SheetRowsArriveThroughTheExportAddress) {
    // The quoted cells hold what a plain split would break on: a comma, doubled quotes and a line
    // feed.
    SheetServer server(
        {{kExportTarget, {200, "id,title,note\r\n1,\"港,夜\",a\r\n2,\"say \"\"hi\"\"\",\"x\ny\""}}});
    PointSettingsAt(server.baseAddress());

    std::optional<Rows> rows;
    std::thread::id callbackThread;
    Host()->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        server.baseAddress() + kSheetPath, [&](Rows r) {
            rows = std::move(r);
            callbackThread = std::this_thread::get_id();
        }));
    ASSERT_TRUE(harness_.FramesUntil([&] { return rows.has_value(); }));

    EXPECT_EQ(server.requested(), (std::vector<std::string>{kExportTarget}));
    // Values stay JSON strings, so the number 1 arrives as "1". The doubled quotes come out as one
    // escaped quote, and the line feed inside the cell becomes U+00A5 (bytes C2 A5) followed by
    // the letter n, not a JSON escape.
    EXPECT_EQ(*rows, (Rows{R"({"id":"1","title":"港,夜","note":"a"})",
                           "{\"id\":\"2\",\"title\":\"say \\\"hi\\\"\",\"note\":\"x\xC2\xA5ny\"}"}));
    // The callback fills plain locals without a lock, which is sound only while it runs on the
    // thread that steps the frames.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST_F(SheetFetch, RecordsAreReadInRowOrderAndTheHostIsDestroyed) {
    // The ids 3, 1 and empty are out of order on purpose: a list sorted by id would fail the
    // checks below.
    SheetServer server({{kExportTarget, {200, "id,title\r\n3,灯台\r\n1,桟橋\r\n,倉庫"}}});
    PointSettingsAt(server.baseAddress());

    StartCorutinReferrer* host = Host();
    gh::Ref<gh::GameObject> temporary = host->gameObject();
    std::optional<std::vector<QuestRow>> quests;
    // The callback holds its own copy of the handle and destroys the host itself, from within the
    // routine that this host runs.
    host->StartCoroutine(JsonFromGoogleSpreadSheet::GetTeargetTypeDataFromGoogleSpreadSheetUrl<QuestRow>(
        server.baseAddress() + kSheetPath, [&quests, temporary](std::vector<QuestRow> list) {
            quests = std::move(list);
            gh::Destroy(temporary.get());
        }));
    ASSERT_TRUE(harness_.FramesUntil([&] { return quests.has_value(); }));
    // The host is destroyed during the callback, so one more frame is stepped before the handle is
    // tested.
    harness_.Frames(1);

    ASSERT_EQ(quests->size(), 3u);
    EXPECT_EQ((*quests)[0].id, 3);
    EXPECT_EQ((*quests)[0].title, "灯台");
    EXPECT_EQ((*quests)[1].id, 1);
    // An empty cell is read as 0 and overwrites the default of -1; the row is kept.
    EXPECT_EQ((*quests)[2].id, 0);
    EXPECT_EQ((*quests)[2].title, "倉庫");
    EXPECT_FALSE(temporary);
}

// An error page is no sheet, whatever its body: converted, its lines would replace the table.
TEST_F(SheetFetch, HttpErrorStatusIsAFailedFetch) {
    const std::string page = "<html>\r\n<p>no sheet</p>\r\n</html>";
    SheetServer server({{"/spreadsheets/d/s/export?format=csv&gid=404", {404, page}},
                        {"/spreadsheets/d/s/export?format=csv&gid=500", {500, page}},
                        {"/spreadsheets/d/s/export?format=csv&gid=302", {302, page}}});
    PointSettingsAt(server.baseAddress());
    for (int status : {404, 500, 302}) {
        SCOPED_TRACE(status);
        // The status doubles as the tab id: 404 gives edit#gid=404, which is fetched as
        // export?format=csv&gid=404 and answered with 404.
        const std::string url = server.baseAddress() + "/spreadsheets/d/s/edit#gid=" + std::to_string(status);
        // Without this, a line logged for the previous status could satisfy the check of this one.
        gh::Log::ClearLines();

        std::optional<std::string> csv;
        std::optional<Rows> rows;
        // No failure callback is given here, so the error text arrives through the text callback.
        Host()->StartCoroutine(CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(
            url, [&](std::string text) { csv = std::move(text); }));
        Host()->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
            url, [&](Rows r) { rows = std::move(r); }));
        ASSERT_TRUE(harness_.FramesUntil([&] { return csv && rows; }));

        EXPECT_NE(csv->find(std::to_string(status)), std::string::npos) << *csv;
        EXPECT_EQ(csv->find("no sheet"), std::string::npos) << *csv;
        EXPECT_TRUE(harness_.Logged(*csv));
        // The rows' callback is still called, with an empty list, so a caller waiting for it is
        // not left hanging.
        EXPECT_EQ(*rows, Rows{});
    }
}

// The sheet's answer is read up to the cap of a sheet text: past it the fetch fails with a reason
// naming the cap, handed to the failure callback, and the rows' callback gets no rows.
TEST_F(SheetFetch, AnAnswerPastTheSheetCapIsAFailedFetch) {
    // The body is 10 + 4000 = 4010 bytes, well past the cap of 1000 set below.
    SheetServer server({{kExportTarget, {200, "id,title\r\n" + std::string(4000, 'x')}}});
    PointSettingsAt(server.baseAddress());
    gh::WebRequest::SetMaxBodyBytes(gh::WebBody::SheetText, 1000);

    std::optional<std::string> csv, failure;
    std::optional<Rows> rows;
    Host()->StartCoroutine(CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(
        server.baseAddress() + kSheetPath, [&](std::string text) { csv = std::move(text); },
        [&](std::string reason) { failure = std::move(reason); }));
    Host()->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        server.baseAddress() + kSheetPath, [&](Rows r) { rows = std::move(r); }));
    // Either callback ends the wait, so a text delivered by mistake fails the next check instead
    // of running into the frame limit.
    ASSERT_TRUE(harness_.FramesUntil([&] { return (csv || failure) && rows; }));

    EXPECT_FALSE(csv.has_value());
    ASSERT_TRUE(failure.has_value());
    // The reason names the export address that was requested, not the edit address passed in.
    EXPECT_EQ(*failure, "the answer from " + server.baseAddress() + kExportTarget +
                            " passes 1000 bytes, the most a sheet text may have; it was not kept");
    EXPECT_TRUE(harness_.Logged(*failure));
    EXPECT_EQ(*rows, Rows{});
}

TEST_F(SheetFetch, TransportFailureLogsAndHandsOnTheErrorText) {
    const std::string base = SheetServer::RefusingBaseAddress();
    PointSettingsAt(base);

    std::optional<std::string> csv;
    std::optional<Rows> rows;
    Host()->StartCoroutine(CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(
        base + kSheetPath, [&](std::string text) { csv = std::move(text); }));
    Host()->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        base + kSheetPath, [&](Rows r) { rows = std::move(r); }));
    ASSERT_TRUE(harness_.FramesUntil([&] { return csv && rows; }));

    ASSERT_FALSE(csv->empty());
    bool logged = false;
    // Level and text must match on the same line; Logged is given a text only and could not show
    // the level.
    for (const auto& line : harness_.Logs()) logged |= line.level == gh::LogLevel::Error && line.text == *csv;
    EXPECT_TRUE(logged) << "no error line reads: " << *csv;
    EXPECT_EQ(*rows, Rows{});
}

TEST_F(SheetFetch, NonSheetAddressIsRefusedWithoutRequestOrCallback) {
    SheetServer server({});
    PointSettingsAt(server.baseAddress());

    // A local file whose path holds the service's address: it must not be read as the sheet.
    const std::string local =
        harness_.dataDir().string() + "/" + server.baseAddress() + "/spreadsheets/d/1AbCdEf/";
    std::filesystem::create_directories(local);
    std::ofstream(local + "export?format=csv&gid=42", std::ios::binary) << "id\r\n1";
    // In turn: no tab id, a host other than the configured one, and a file address that merely
    // contains the configured one. The last would pass a plain substring search.
    for (std::string url : {server.baseAddress() + "/spreadsheets/d/1AbCdEf/edit",
                            std::string("http://127.0.0.2:1/spreadsheets/d/1AbCdEf/edit#gid=42"),
                            "file://" + local + "edit#gid=42"}) {
        SCOPED_TRACE(url);
        gh::Log::ClearLines();
        bool called = false;
        Host()->StartCoroutine(JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
            url, [&](Rows) { called = true; }));
        // No callback is expected, so there is nothing to wait for and a fixed number of frames is
        // stepped.
        harness_.Frames(3);
        EXPECT_TRUE(harness_.Logged("GoogleSpreadSheetのurlではないっぽい"));
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(server.requested(), std::vector<std::string>{});
}
