/*
 * Collects layers, closed polylines, lines and texts in memory through the Add methods, and turns
 * them into DXF text only when Contents() is called. Contents() makes a scratch file, has
 * WriteTo() write every stored element to it through dxflib, and reads the bytes back. The file is
 * removed when the scratch object leaves scope. The Add calls may come in any order. WriteTo()
 * writes the layer table before the entities, and within the entities all polylines, then all
 * lines, then all texts, each group in the order it was added.
 */
#include "cad/dxf_drawing.h"

#include <dl_attributes.h>
#include <dl_codes.h>
#include <dl_dxf.h>
#include <dl_entities.h>
#include <dl_writer_ascii.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <unistd.h>

namespace cad {
namespace {

// The values WriteTo() gives the $INSUNITS and $MEASUREMENT header variables.
constexpr int metres = 6;
constexpr int metric = 1;
constexpr const char* textStyle = "Standard";
// What a complete DXF file ends with; a file cut short by a full disk lacks it.
constexpr std::string_view endOfFile = "EOF\n";

// Colour and linetype come from the named layer, so each entity shows in its layer's colour.
DL_Attributes OnLayer(const std::string& layer)
{
    return DL_Attributes(layer, DL_Codes::bylayer, -1, "BYLAYER", 1.0);
}

// A scratch file that goes when it goes out of scope.
class ScratchFile {
public:
    ScratchFile()
    {
        // mkstemps replaces the six X's with a unique name and creates the file, keeping the last
        // 4 characters, ".dxf", as the suffix.
        std::string pattern = (std::filesystem::temp_directory_path() / "parzello-XXXXXX.dxf");
        const int descriptor = ::mkstemps(pattern.data(), 4);
        if (descriptor < 0)
            throw DxfError("no scratch file for the DXF drawing");
        ::close(descriptor);
        path_ = pattern;
    }
    // Not copyable, so only one object ever removes the file.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    // A failure to remove the file is ignored.
    ~ScratchFile() { std::remove(path_.c_str()); }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace

void DxfDrawing::AddLayer(const std::string& name, int color)
{
    layers_.push_back({name, color});
}

void DxfDrawing::AddClosedPolyline(const std::string& layer, const std::vector<CadPoint>& points)
{
    polylines_.push_back({layer, points});
}

void DxfDrawing::AddLine(const std::string& layer, CadPoint from, CadPoint to)
{
    lines_.push_back({layer, from, to});
}

void DxfDrawing::AddText(const std::string& layer, CadPoint at, TextAnchor anchor, double height,
                         double angleDegrees, const std::string& text)
{
    texts_.push_back({layer, at, anchor, height, angleDegrees, text});
}

std::string DxfDrawing::Contents() const
{
    // The scratch file outlives both the writing and the reading back, and is removed on return or
    // when either step throws.
    const ScratchFile scratch;
    WriteTo(scratch.Path());
    // Binary mode reads the bytes exactly as dxflib wrote them, line ends included. If the file
    // cannot be opened, contents stays empty and the check below throws.
    std::ifstream file(scratch.Path(), std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!contents.ends_with(endOfFile))
        throw DxfError("the DXF drawing was not written out whole");
    return contents;
}

// The sections in the order dxflib's own documentation writes them: header,
// tables, blocks, entities, objects.
void DxfDrawing::WriteTo(const std::string& path) const
{
    DL_Dxf dxf;
    // A null writer means dxf.out could not open the path. The unique_ptr owns the writer and
    // deletes it on every exit, including a throw.
    const std::unique_ptr<DL_WriterA> writer(dxf.out(path.c_str(), DL_Codes::AC1015));
    if (!writer)
        throw DxfError("the DXF drawing cannot be written");
    DL_WriterA& dw = *writer;

    // writeHeader opens the header section, so the two unit variables are appended to it before
    // sectionEnd closes it.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, metres);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, metric);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    // The count is the stored layers plus layer 0, which is always written first.
    dw.tableLayers(static_cast<int>(layers_.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes("", DL_Codes::white, 0, "CONTINUOUS", 1.0));
    for (const Layer& layer : layers_)
        dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                       DL_Attributes("", layer.color, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData(textStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();

    dw.sectionEntities();
    // The vertex count goes into the polyline record, followed by one 2D vertex per point. The
    // closed flag joins the last vertex back to the first.
    for (const Polyline& polyline : polylines_) {
        constexpr int closed = 1;
        dxf.writePolyline(dw,
                          DL_PolylineData(static_cast<int>(polyline.points.size()), 0, 0, closed),
                          OnLayer(polyline.layer));
        for (const CadPoint& point : polyline.points)
            dxf.writeVertex(dw, DL_VertexData(point.x, point.y));
        dxf.writePolylineEnd(dw);
    }
    for (const Line& line : lines_)
        dxf.writeLine(dw, DL_LineData(line.from.x, line.from.y, 0.0, line.to.x, line.to.y, 0.0),
                      OnLayer(line.layer));
    // Texts are written last, so they come after every polyline and line in the entity section.
    for (const Text& text : texts_) {
        // Horizontal 1 and vertical 2 centre the text on its alignment point.
        const bool centred = text.anchor == TextAnchor::Centre;
        dxf.writeText(dw,
                      DL_TextData(text.at.x, text.at.y, 0.0, text.at.x, text.at.y, 0.0, text.height,
                                  1.0, 0, centred ? 1 : 0, centred ? 2 : 0, text.text, textStyle,
                                  text.angleDegrees * std::numbers::pi / 180.0),
                      OnLayer(text.layer));
    }
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    // dxfEOF writes the end marker that Contents() checks for. close() flushes the file before
    // Contents() reads it back.
    dw.dxfEOF();
    dw.close();
}

} // namespace cad
