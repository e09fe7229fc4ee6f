#pragma once
// The text a PDF reader copies or searches. Qt's PDF writer records, for each
// glyph, the lowest code point the font maps to it. CJK faces draw the
// radicals (U+2E80 to U+2FDF) with the glyphs of the ideographs they stand
// for, so a report's 方, 见 or 长 would be copied out of the PDF as the
// radicals ⽅, ⻅ or ⻓, and a search for "方差" would find nothing.
#include <QByteArray>
#include <QHash>

class QRawFont;

namespace velmora::qtreport {

// Radical -> ideograph, for each radical the face draws with the glyph of an
// ideograph (the lowest such ideograph).
QHash<uint, uint> radicalIdeographs(const QRawFont& face);

// Rewrites the characters of the PDF's ToUnicode maps through `ideographs`.
// The maps are plain text of four-digit hex codes, rewritten code for code,
// so no offset in the file moves.
void restoreIdeographs(QByteArray& pdf, const QHash<uint, uint>& ideographs);

}  // namespace velmora::qtreport
