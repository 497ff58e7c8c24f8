// Bad bytes for the engine's readers of outside text and files: tables, rich text and downloaded bundles.

#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/core/csv.h"
#include "engine/text/markup.h"
#include "foundation/master/table_import.h"
#include "support/bad_bytes.h"
#include "support/zip.h"

namespace {

struct Row {
    int id = 0;
    std::string name;
    std::vector<int> costs;
    bool rare = false;
    float rate = 0;
    RECORD_FIELDS(id, name, costs, rare, rate)
};

TEST(BadBytes, Csv) {
    const BadBytes csv{.samples = {"id,name,costs,rare,rate\n1,Ember,\"3,4\",1,0.5\n2,\"Say \"\"hi\"\"\",0,0,1e3\n",
                                   "id,name\r\n7,\"two\r\nlines\"\r\n", "\"unclosed,1\n"},
                       .words = {"\"", ",", "\n", "\r\n", "\"\"", "999999999999", "-", "1e99"}};
    csv.Feed([](std::string_view text) {
        ParseCsv(text);
        std::vector<Row> rows;
        Import(text, ValueRef::Of(rows));
        Import(text, ValueRef::Of(rows), UnevenLines::Taken);
    });
}

TEST(BadBytes, RichText) {
    const BadBytes markup{.samples = {"<b>Bold</b> and <color=#ffcc00>amber</color>", "<size=40>big <i>and</i></size>",
                                      "日本語の<color=red>文字</color>★", "<sprite=coin> 100"},
                          .words = {"<", ">", "</", "<b>", "</b>", "<color=", "<size=", "</size>", "=#", "\xe3\x81",
                                    "<size=99999999>", "<size=-1>"}};
    const TextStyle style;
    markup.Feed([&](std::string_view text) {
        ParseMarkup(text, style);
        StripMarkup(text);
    });
}

TEST(BadBytes, Bundle) {
    const std::map<std::string, std::string> files = {
        {"tables/QuestMaster.csv", "id,name\n1,Cave\n"}, {"art/page.json", "{\"frames\":[]}"}, {"empty", ""}};
    const BadBytes bundle{
        .samples = {Zip(files), Zip(files, ZIP_CM_DEFLATE)}, .words = {"PK\x03\x04", "PK\x01\x02"}, .shortRuns = 1500};
    bundle.Feed([](std::string_view bytes) {
        const std::shared_ptr<Bundle> opened = Bundle::FromBytes(std::string(bytes));
        if (!opened) return;
        for (const std::string& name : opened->FileNames()) opened->Read(name);
    });
}

} // namespace
