// An install of the game as the data layer sees it: a picture list, a stored record, and the start-up steps.
#pragma once

#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "data/Bootstrap.h"
#include "data/CDataCenter.h"
#include "data/Shapes.h"
#include "engine/file/Files.h"
#include "engine/render/Image.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace test {

constexpr const char* kRecordKey = "block_gameCfg";

/// Puts a list of the pictures "p0", "p1" and so on in place of the shipped one.
inline void shipPictures(int count) {
    json11::Json::array entries;
    for (int index = 0; index < count; ++index)
        entries.push_back(json11::Json::array{"p" + std::to_string(index), "tune.mp3", "frame.png"});
    writeFile("list-telm.json", json11::Json(json11::Json::object{{"list", entries}}).dump());
}

/// Stores a record of the present version, unless `members` names another.
inline void storeRecord(json11::Json::object members, const std::string& key = kRecordKey) {
    members.emplace("ver", "1.1");
    engine::store().setString(key, json11::Json(members).dump());
}

inline json11::Json storedRecord(const std::string& key = kRecordKey) {
    return json11::Json::parse(engine::store().getString(key));
}

/// The custom counters of today's usage record, by number; a counter set to 0 is not kept.
inline std::map<int, int> usageCounters() {
    const json11::Json usage = json11::Json::parse(engine::store().getString(gtuser2::GTDataUser::kStoreKey));
    std::map<int, int> counters;
    std::istringstream listed(usage["customInts"].string_value());
    for (std::string counter; std::getline(listed, counter, '|');) {
        if (const std::size_t colon = counter.find(':'); colon != std::string::npos)
            counters[std::atoi(counter.c_str())] = std::atoi(counter.c_str() + colon + 1);
    }
    return counters;
}

/// The frame that a sheet of one whole picture gives it, as the real packs' sheets do.
inline std::string sheetOfOnePicture(const std::string& image, int width = 756, int height = 1008) {
    const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
    return "<plist version=\"1.0\"><dict><key>frames</key><dict><key>" + image +
           "</key><dict><key>frame</key><string>{{0,0}," + size +
           "}</string></dict></dict><key>metadata</key><dict>"
           "<key>size</key><string>" +
           size + "</string><key>textureFileName</key><string>" + image + "</string></dict></dict></plist>";
}

/// Writes into `folder` what the picture of a list entry [base] needs beside the shipped assets: the whole picture,
/// its sheet, the two images of its wall frame, and its record, each of the size that the game shows it at. Gives the
/// names written.
inline std::vector<std::string> writePictureFiles(const std::string& folder, const std::string& base,
                                                  engine::Color colour = engine::Color{200, 120, 40, 255}) {
    const std::string name = base + "_pieces48";
    const std::vector<std::string> images{name + "_bk.webp", base + "_lock.webp", base + "_unlock.webp"};
    engine::files().createDirectory(folder);
    engine::Image(756, 1008, colour).save(folder + images[0]);
    for (const std::string& image : {images[1], images[2]})
        engine::Image(285, 380, colour).save(folder + image);
    engine::files().write(folder + name + ".plist", sheetOfOnePicture(images[0]));
    engine::files().write(folder + name + ".json", "{}");
    return {images[0], images[1], images[2], name + ".plist", name + ".json"};
}

inline void startUp(int userGroup = 7) {
    g_slidingTest = userGroup;
    initShapes();
    initStyle();
}

} // namespace test
