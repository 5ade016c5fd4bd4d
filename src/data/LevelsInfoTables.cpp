// The three level tables: tab-separated lines with ":", "|", ";" and "," inside fields. Every
// field ends at the first occurrence of its separator; nothing is trimmed, so a carriage return
// stays in the last field of its line.
#include <cstdio>
#include <cstdlib>

#include "data/LevelsInfo.h"
#include "data/TextCut.h"
#include "engine/base/FileReport.h"
#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

namespace {

// An empty text is reported but still returned, so the parser runs on it and loading goes on.
std::string readTable(const char* path) {
    std::string text = engine::AssetFiles::readText(path);
    if (text.empty())
        engine::reportProblem(std::string("level table ") + path + " is missing or empty");
    return text;
}

// The copy gives atoi the terminating null a string_view lacks. Text that does not start with a
// number reads as 0.
int readInt(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

float readReal(std::string_view text) {
    return static_cast<float>(std::strtod(std::string(text).c_str(), nullptr));
}

// What "%d-%d" writes for the numbers read from the key; other spellings are stored but the game
// never asks for them.
bool isCanonicalKey(std::string_view key, int level, int island) {
    char canonical[32];
    // Writing the numbers back exposes other spellings: "02-4" reads as 2 and 4, comes out as
    // "2-4" and so does not match.
    std::snprintf(canonical, sizeof canonical, "%d-%d", level, island);
    return key == canonical;
}

}  // namespace

void LevelsInfo::setupSequences() {
    // The temporary text lives until the parse returns. The parsers cut views into it and copy
    // into strings what they keep, so no view outlasts it.
    parseSequences(readTable(kSequencesPath));
}

void LevelsInfo::setupLevels() {
    parseLevels(readTable(kLevelsPath));
}

void LevelsInfo::setupIslandsPos() {
    parseIslandPositions(readTable(kIslandPositionsPath));
}

// Fills sequencesByName, one sequence per line: the name up to the first ":", then one object per
// tab-separated field. It has to run before parseLevels, which looks its names up here.
void LevelsInfo::parseSequences(const std::string& text) {
    engine::FileReport report(kSequencesPath);
    const std::vector<std::string_view> lines = text_cut::lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        text_cut::Cut nameCut = text_cut::cutAtFirst(lines[index], ':');
        if (!nameCut.found) {
            // Headers and notes have no ":"; a line with fields but no name is a mistake.
            if (lines[index].find('\t') != std::string_view::npos) {
                report.problemAt(index, "no ':' after the sequence name, line ignored");
            }
            continue;
        }
        const std::string name(nameCut.head);
        engine::RefVector<ObjectInfo> objects;
        for (std::string_view field : text_cut::pieces(nameCut.rest, '\t')) {
            text_cut::Cut typeCut = text_cut::cutAtFirst(field, '|');
            text_cut::Cut positionCut = text_cut::cutAtFirst(typeCut.rest, '|');
            // An object without a type is reported but still added to the sequence.
            if (typeCut.head.empty()) {
                report.problemAt(index, "sequence '" + text_cut::printable(name) +
                                            "' has an object without a type");
            }
            // The third part takes everything after the second "|", further bars included:
            // "a|b|c|d" gives "a", "b" and "c|d".
            objects.pushBack(ObjectInfo::createObjectInfo(std::string(typeCut.head),
                                                          std::string(positionCut.head),
                                                          std::string(positionCut.rest)));
        }
        if (sequencesByName.count(name)) {
            report.problemAt(index, "sequence '" + text_cut::printable(name) +
                                        "' defined again, replacing the earlier one");
        }
        sequencesByName[name] = SequenceInfo::createSequenceInfo(objects.items());
    }
}

// Fills levelsByKey from lines of key, tab, order, tab and sequence names parted by "|". A key in
// an unusual spelling is reported and stored all the same.
void LevelsInfo::parseLevels(const std::string& text) {
    engine::FileReport report(kLevelsPath);
    // The first line is the column header, whatever it holds.
    std::string_view body = text;
    text_cut::Cut header = text_cut::cutAtFirst(body, '\n');
    // A text without any line break has no header to drop, so its single line is read as data.
    if (header.found) body = header.rest;

    const std::vector<std::string_view> lines = text_cut::lines(body);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t fileLine = index + (header.found ? 1 : 0);
        text_cut::Cut keyCut = text_cut::cutAtFirst(lines[index], '\t');
        if (!keyCut.found) continue;
        const std::string key(keyCut.head);
        text_cut::Cut numbers = text_cut::cutAtFirst(keyCut.head, '-');
        const int level = readInt(numbers.head);
        const int island = readInt(numbers.rest);
        if (!isCanonicalKey(key, level, island)) {
            report.problemAt(
                fileLine,
                "level key '" + text_cut::printable(key) +
                    "' is not written as level-island (like 2-4); the game will not find it");
        }

        text_cut::Cut orderCut = text_cut::cutAtFirst(keyCut.rest, '\t');
        // Above 0 means random order, so an order that is not a number reads as 0 and keeps the
        // list order.
        const int order = readInt(orderCut.head);

        engine::RefVector<SequenceInfo> copies;
        for (std::string_view nameView : text_cut::pieces(orderCut.rest, '|')) {
            // An empty name is passed over without a report, so "a||b" lists two sequences.
            if (nameView.empty()) continue;
            const std::string name(nameView);
            SequenceInfo* sequence = findSequence(name);
            if (!sequence) {
                report.problemAt(fileLine, "island " + text_cut::printable(key) +
                                               " names unknown sequence '" +
                                               text_cut::printable(name) + "', skipped");
                continue;
            }
            // Each mention gets its own copy, so islands sharing a sequence, or one island naming
            // it twice, do not share its state. The sequence in sequencesByName serves only as the
            // pattern here.
            copies.pushBack(sequence->getCopy());
        }
        if (levelsByKey.count(key)) {
            report.problemAt(fileLine, "island " + text_cut::printable(key) +
                                           " listed again, replacing the earlier line");
        }
        // The island is stored even when none of its names was known; it then has no sequences.
        levelsByKey[key] = IslandInfo::createLevelInfo(level, island, order, copies.items());
    }
}

// Appends one row of points for each line that has a tab. The label before the tab is not read: a
// row's place comes from line order alone, so reordering lines moves islands on the map. A second
// call would add rows after the existing ones, where the other two parsers replace entries by key.
void LevelsInfo::parseIslandPositions(const std::string& text) {
    engine::FileReport report(kIslandPositionsPath);
    const std::vector<std::string_view> lines = text_cut::lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        text_cut::Cut labelCut = text_cut::cutAtFirst(lines[index], '\t');
        if (!labelCut.found) continue;
        std::vector<engine::Vec2> row;
        for (std::string_view field : text_cut::pieces(labelCut.rest, '\t')) {
            text_cut::Cut xy = text_cut::cutAtFirst(field, ',');
            if (!xy.found) {
                report.problemAt(
                    index, "point '" + text_cut::printable(field) + "' has no ',' between x and y");
            }
            // A point without a comma is reported but still takes its place in the row, so the
            // points after it keep their positions.
            row.emplace_back(readReal(xy.head), readReal(xy.rest));
        }
        islandPositions.push_back(std::move(row));
    }
}
