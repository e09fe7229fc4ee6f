#include "qtreport/pdf_text.h"

#include <QList>
#include <QRawFont>
#include <QString>
#include <vector>

namespace velmora::qtreport {

namespace {

constexpr uint kFirstRadical = 0x2E80, kLastRadical = 0x2FDF;
// CJK Unified Ideographs Extension A up to the end of the main block.
constexpr uint kFirstIdeograph = 0x3400, kLastIdeograph = 0x9FFF;

std::vector<quint32> glyphsOf(const QRawFont& face, uint first, uint last) {
    QString text;
    for (uint code = first; code <= last; ++code) text += QChar(char16_t(code));
    std::vector<quint32> glyphs(std::size_t(text.size()));
    int count = int(glyphs.size());
    face.glyphIndexesForChars(text.constData(), int(text.size()), glyphs.data(), &count);
    return glyphs;
}

// The `<XXXX>` tokens of one line of a ToUnicode map, by their offsets.
std::vector<qsizetype> tokensOf(const QByteArray& pdf, qsizetype from, qsizetype to) {
    std::vector<qsizetype> tokens;
    for (qsizetype at = pdf.indexOf('<', from); at >= 0 && at < to; at = pdf.indexOf('<', at + 1))
        tokens.push_back(at);
    return tokens;
}

void rewriteToken(QByteArray& pdf, qsizetype at, const QHash<uint, uint>& ideographs) {
    if (at + 5 >= pdf.size() || pdf[at + 5] != '>') return;  // four hex digits only
    bool ok = false;
    const uint code = pdf.mid(at + 1, 4).toUInt(&ok, 16);
    const auto found = ideographs.constFind(code);
    if (!ok || found == ideographs.cend()) return;
    pdf.replace(at + 1, 4, QByteArray::number(*found, 16).toUpper().rightJustified(4, '0'));
}

// The characters of one map line: "<glyph> <character>" in a bfchar
// section; "<first> <last> [<character> ...]" or "<glyph> <glyph>
// <character>" in a bfrange section. A range of several glyphs onto
// consecutive characters is left alone: one code cannot be changed there.
void rewriteLine(QByteArray& pdf, qsizetype from, qsizetype to, bool range,
                 const QHash<uint, uint>& ideographs) {
    const std::vector<qsizetype> tokens = tokensOf(pdf, from, to);
    if (!range) {
        if (tokens.size() == 2) rewriteToken(pdf, tokens[1], ideographs);
        return;
    }
    if (tokens.size() < 3) return;
    const bool array = pdf.indexOf('[', from) >= 0 && pdf.indexOf('[', from) < to;
    if (!array && pdf.mid(tokens[0], 6) != pdf.mid(tokens[1], 6)) return;
    for (std::size_t i = 2; i < tokens.size(); ++i) rewriteToken(pdf, tokens[i], ideographs);
}

void rewriteSections(QByteArray& pdf, const char* open, const char* close, bool range,
                     const QHash<uint, uint>& ideographs) {
    for (qsizetype at = pdf.indexOf(open); at >= 0; at = pdf.indexOf(open, at)) {
        const qsizetype end = pdf.indexOf(close, at);
        if (end < 0) return;
        for (qsizetype line = pdf.indexOf('\n', at) + 1; line > 0 && line < end;) {
            const qsizetype next = pdf.indexOf('\n', line);
            const qsizetype stop = next < 0 || next > end ? end : next;
            rewriteLine(pdf, line, stop, range, ideographs);
            line = stop + 1;
        }
        at = end;
    }
}

}  // namespace

QHash<uint, uint> radicalIdeographs(const QRawFont& face) {
    QHash<quint32, uint> ideographOfGlyph;
    const std::vector<quint32> ideographs = glyphsOf(face, kFirstIdeograph, kLastIdeograph);
    for (std::size_t i = ideographs.size(); i-- > 0;)
        if (ideographs[i] != 0) ideographOfGlyph[ideographs[i]] = kFirstIdeograph + uint(i);
    QHash<uint, uint> radicals;
    const std::vector<quint32> glyphs = glyphsOf(face, kFirstRadical, kLastRadical);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto found = ideographOfGlyph.constFind(glyphs[i]);
        if (glyphs[i] != 0 && found != ideographOfGlyph.cend()) radicals[kFirstRadical + uint(i)] = *found;
    }
    return radicals;
}

void restoreIdeographs(QByteArray& pdf, const QHash<uint, uint>& ideographs) {
    if (ideographs.isEmpty()) return;
    rewriteSections(pdf, "beginbfchar", "endbfchar", false, ideographs);
    rewriteSections(pdf, "beginbfrange", "endbfrange", true, ideographs);
}

}  // namespace velmora::qtreport
