/*
 * Converts between a polygon set and its JSON text. Reading parses with nlohmann::json under a
 * depth limit, and SetOf then walks the document: the format name and version first, then the
 * point names, then lengths, corner triangles and chosen sides, each resolving names to point ids.
 * Any refusal on the way is thrown as a Refusal carrying a problem and a JSON pointer.
 * ReadPolygonFile turns it, as it does parser errors, into a PolygonFileError. A set that passes
 * the walk must still pass FindSetProblems, and writing raises the version only when a field
 * beyond version 1 is present.
 */
#include "files/polygon_file.h"

#include "files/iso_date.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace files {

namespace {

using Json = nlohmann::json;

// A refusal on the way through the document.
struct Refusal {
    // The error travels inside this wrapper so that the catch clauses can tell it from the
    // library's exceptions.
    PolygonFileError error;
};

[[noreturn]] void Refuse(PolygonFileProblem problem, std::string key)
{
    throw Refusal{{problem, std::move(key), 0, std::nullopt}};
}

// An object whose keys are checked as they are taken: every key must be
// one the format has.
class Entry {
public:
    // Checks the type and every key at once, so an unknown key is refused before any value is
    // read, with a pointer such as "/lengths/2/colour".
    Entry(const Json& value, std::string pointer, std::initializer_list<const char*> keys)
        : value_(value), pointer_(std::move(pointer))
    {
        if (!value.is_object())
            Refuse(PolygonFileProblem::WrongType, pointer_);
        for (const auto& item : value.items()) {
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const char* key) { return item.key() == key; }))
                Refuse(PolygonFileProblem::UnknownKey, pointer_ + "/" + item.key());
        }
    }

    const Json* Optional(const char* key) const
    {
        const auto found = value_.find(key);
        return found == value_.end() ? nullptr : &*found;
    }

    const Json& Required(const char* key) const
    {
        const Json* value = Optional(key);
        if (value == nullptr)
            Refuse(PolygonFileProblem::MissingKey, Pointer(key));
        return *value;
    }

    std::string Text(const char* key) const
    {
        const Json& value = Required(key);
        if (!value.is_string())
            Refuse(PolygonFileProblem::WrongType, Pointer(key));
        return value.get<std::string>();
    }

    // Accepts any JSON number, whole or not, and reads it as a double.
    double Metres(const char* key) const
    {
        const Json& value = Required(key);
        if (!value.is_number())
            Refuse(PolygonFileProblem::WrongType, Pointer(key));
        return value.get<double>();
    }

    std::string Pointer(const char* key) const { return pointer_ + "/" + key; }

private:
    // A reference: an Entry must not outlive the Json it checks.
    const Json& value_;
    std::string pointer_;
};

// An absent optional list reads as a shared empty array, so the loops below need no null checks.
const Json& List(const Json* value, const std::string& pointer)
{
    static const Json empty = Json::array();
    if (value == nullptr)
        return empty;
    if (!value->is_array())
        Refuse(PolygonFileProblem::WrongType, pointer);
    return *value;
}

// Each item that is not a string is refused with its index, as in "/corners/3".
std::vector<std::string> Names(const Json& list, const std::string& pointer)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            Refuse(PolygonFileProblem::WrongType, pointer + "/" + std::to_string(i));
        names.push_back(list[i].get<std::string>());
    }
    return names;
}

class PointNames {
public:
    // Counting down lets lower ids overwrite higher ones of the same name, which is how the first
    // of a name wins in the map.
    explicit PointNames(const polygon::PolygonSet& set)
    {
        // The first of two points of one name; the set's check refuses the
        // second anyway.
        for (polygon::PointId point = set.PointCount(); point-- > 0;)
            ids_[set.Name(point)] = point;
    }

    // A name that is text but not among the set's point names is UnknownPoint, while a value that
    // is not text is WrongType, from Text.
    polygon::PointId Of(const Entry& entry, const char* key) const
    {
        const auto found = ids_.find(entry.Text(key));
        if (found == ids_.end())
            Refuse(PolygonFileProblem::UnknownPoint, entry.Pointer(key));
        return found->second;
    }

private:
    std::map<std::string, polygon::PointId> ids_;
};

// For the list "lengths" and index 4 this yields "/lengths/4".
std::string ItemPointer(const char* list, std::size_t index)
{
    // Appended piece by piece: putting "/" in front of a string makes GCC 12
    // warn falsely (-Wrestrict) in optimised builds.
    std::string pointer = "/";
    pointer.append(list).append("/").append(std::to_string(index));
    return pointer;
}

// Counts the lines up to the byte where the parser stopped.
std::size_t LineAt(std::string_view text, std::size_t byte)
{
    const std::size_t end = std::min(byte, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
}

// Maps a set problem's part and index to the pointer of that item in the file, using the same list
// names SetOf reads.
std::string PointerOf(polygon::SetPart part, std::size_t index)
{
    switch (part) {
    case polygon::SetPart::Corners:
        return "/corners/" + std::to_string(index);
    case polygon::SetPart::HelperPoints:
        return "/helperPoints/" + std::to_string(index);
    case polygon::SetPart::Lengths:
        return "/lengths/" + std::to_string(index);
    case polygon::SetPart::CornerTriangles:
        return "/cornerTriangles/" + std::to_string(index);
    case polygon::SetPart::ChosenSides:
        return "/chosenSides/" + std::to_string(index);
    case polygon::SetPart::OfficialArea:
        return "/officialArea";
    }
    return {};
}

polygon::PolygonSet SetOf(const Json& document)
{
    // A document that is not an object, or that lacks the right format string, is refused as no
    // polygon file at all, unlike a field of the wrong type.
    if (!document.is_object())
        Refuse(PolygonFileProblem::NotAPolygonFile, "");
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() ||
        format->get<std::string>() != polygonFormatName)
        Refuse(PolygonFileProblem::NotAPolygonFile, "/format");
    // The format is checked before the key list, so a foreign JSON file reports NotAPolygonFile
    // rather than its first unknown key.
    const Entry file(document, "",
                     {"format", "version", "corners", "helperPoints", "lengths", "cornerTriangles",
                      "chosenSides", "officialArea", "place", "measuredOn"});
    // The version must be an integer from 1 up to polygonFormatVersion. Anything else, including
    // 0, a fraction or a text, is reported as NewerVersion.
    const Json& version = file.Required("version");
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1 ||
        version.get<std::int64_t>() > polygonFormatVersion)
        Refuse(PolygonFileProblem::NewerVersion, "/version");

    polygon::PolygonSet set;
    // The names must be set before PointNames is built below, since every later lookup needs them.
    set.corners = Names(List(&file.Required("corners"), "/corners"), "/corners");
    set.helperPoints = Names(List(file.Optional("helperPoints"), "/helperPoints"), "/helperPoints");
    // The file's size bounds every list; the set's check refuses those
    // beyond its limits.
    const Json& lengths = List(&file.Required("lengths"), "/lengths");
    // The lists are only type-checked here; their items are read once the names are known.
    const Json& triangles = List(file.Optional("cornerTriangles"), "/cornerTriangles");
    const Json& sides = List(file.Optional("chosenSides"), "/chosenSides");

    // Presence is checked first because Metres and Text treat an absent key as MissingKey.
    if (file.Optional("officialArea") != nullptr)
        set.officialArea = file.Metres("officialArea");
    if (file.Optional("place") != nullptr) {
        set.place = file.Text("place");
        // The size is counted in bytes, so multi-byte UTF-8 text reaches maxPlaceBytes sooner.
        if (set.place.size() > maxPlaceBytes)
            Refuse(PolygonFileProblem::TextTooLong, "/place");
    }
    if (file.Optional("measuredOn") != nullptr) {
        set.measuredOn = file.Text("measuredOn");
        // An empty text is kept as no day, and writing leaves it out again.
        if (!set.measuredOn.empty() && !IsIsoDate(set.measuredOn))
            Refuse(PolygonFileProblem::NotADate, "/measuredOn");
    }

    const PointNames names(set);
    // Each length needs both names known and a number for metres:
    // {"from":"A","to":"B","metres":12.5} becomes the ids of A and B with 12.5.
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const Entry length(lengths[i], ItemPointer("lengths", i), {"from", "to", "metres"});
        set.lengths.push_back(
            {names.Of(length, "from"), names.Of(length, "to"), length.Metres("metres")});
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Entry triangle(triangles[i], ItemPointer("cornerTriangles", i),
                             {"corner", "towardsPrevious", "towardsNext", "crossPiece"});
        const polygon::PointId corner = names.Of(triangle, "corner");
        // A name that resolves to a point which IsCorner denies is refused as UnknownPoint too.
        if (!set.IsCorner(corner))
            Refuse(PolygonFileProblem::UnknownPoint, triangle.Pointer("corner"));
        set.cornerTriangles.push_back({corner, triangle.Metres("towardsPrevious"),
                                       triangle.Metres("towardsNext"),
                                       triangle.Metres("crossPiece")});
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Entry side(sides[i], ItemPointer("chosenSides", i), {"point", "from", "to", "side"});
        const std::string which = side.Text("side");
        if (which != "left" && which != "right")
            Refuse(PolygonFileProblem::UnknownSide, side.Pointer("side"));
        set.chosenSides.push_back({names.Of(side, "point"), names.Of(side, "from"),
                                   names.Of(side, "to"),
                                   which == "left" ? polygon::Side::Left : polygon::Side::Right});
    }

    // The walk checks only shape and names, while FindSetProblems judges the set as a whole. Only
    // the first problem is reported, with its pointer and the problem itself.
    const std::vector<polygon::SetProblem> problems = polygon::FindSetProblems(set);
    if (!problems.empty()) {
        const polygon::SetProblem& first = problems.front();
        throw Refusal{{PolygonFileProblem::Unsound, PointerOf(first.part, first.index), 0, first}};
    }
    return set;
}

} // namespace

PolygonFileContent ReadPolygonFile(std::string_view text)
{
    // The size cap is checked here as well, so text passed in directly gets the same refusal as
    // OpenPolygonFile gives.
    if (text.size() > maxPolygonFileBytes)
        return {std::nullopt, PolygonFileError{PolygonFileProblem::TooLarge, "", 0, std::nullopt}};
    // The parser calls this for each event with the current depth. Throwing from it aborts the
    // parse, and the Refusal reaches the catch below.
    const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > static_cast<int>(maxPolygonFileDepth))
            throw Refusal{{PolygonFileProblem::NestedTooDeep, "", 0, std::nullopt}};
        return true;
    };
    try {
        // The document is parsed in full before SetOf runs, so syntax errors are reported before
        // any structural refusal.
        const Json document = Json::parse(text.begin(), text.end(), depthLimit);
        return {SetOf(document), std::nullopt};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.error};
    } catch (const Json::parse_error& error) {
        return {std::nullopt, PolygonFileError{PolygonFileProblem::NotJson, "",
                                               LineAt(text, error.byte), std::nullopt}};
    } catch (const Json::exception&) {
        // A number beyond the range of doubles.
        return {std::nullopt, PolygonFileError{PolygonFileProblem::NotJson, "", 0, std::nullopt}};
    }
}

std::string PolygonFileText(const polygon::PolygonSet& set)
{
    // Ids are turned back into names, which ReadPolygonFile resolves again through PointNames.
    Json lengths = Json::array();
    for (const polygon::Length& length : set.lengths)
        lengths.push_back({{"from", set.Name(length.from)},
                           {"to", set.Name(length.to)},
                           {"metres", length.metres}});
    // A triangle's corner is looked up in corners directly rather than through Name.
    Json triangles = Json::array();
    for (const polygon::CornerTriangle& triangle : set.cornerTriangles)
        triangles.push_back({{"corner", set.corners[triangle.corner]},
                             {"towardsPrevious", triangle.towardsPrevious},
                             {"towardsNext", triangle.towardsNext},
                             {"crossPiece", triangle.crossPiece}});
    Json sides = Json::array();
    for (const polygon::ChosenSide& side : set.chosenSides)
        sides.push_back({{"point", set.Name(side.point)},
                         {"from", set.Name(side.from)},
                         {"to", set.Name(side.to)},
                         {"side", side.side == polygon::Side::Left ? "left" : "right"}});
    // A set with none of the later fields is written as version 1. Any of officialArea, place or
    // measuredOn raises it to polygonFormatVersion.
    const bool beyondVersion1 = set.officialArea || !set.place.empty() || !set.measuredOn.empty();
    Json document = {{"format", polygonFormatName},
                     {"version", beyondVersion1 ? polygonFormatVersion : 1},
                     {"corners", set.corners},
                     {"helperPoints", set.helperPoints},
                     {"lengths", lengths},
                     {"cornerTriangles", triangles},
                     {"chosenSides", sides}};
    if (set.officialArea)
        document["officialArea"] = *set.officialArea;
    if (!set.place.empty())
        document["place"] = set.place;
    if (!set.measuredOn.empty())
        document["measuredOn"] = set.measuredOn;
    // Indented by two spaces, with non-ASCII text kept as UTF-8 and invalid UTF-8 bytes replaced
    // instead of thrown on, and the text ends with a newline.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool IsPolygonFileName(std::string_view name)
{
    if (name.size() < polygonFileExtension.size())
        return false;
    const std::string_view end = name.substr(name.size() - polygonFileExtension.size());
    return std::equal(end.begin(), end.end(), polygonFileExtension.begin(),
                      [](char a, char b) {
                          // Only the name side is folded to lowercase, so the comparison takes
                          // polygonFileExtension to be lowercase. Bytes outside A to Z compare as
                          // they are.
                          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                      });
}

} // namespace files
