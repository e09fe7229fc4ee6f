#pragma once
// Opens a web address in the user's browser, and says so in an error box
// when that fails. The desktop's opener (xdg-open) is started and watched:
// Qt's own QDesktopServices reports success as soon as the opener starts,
// so a desktop without a browser would fail without a word.
#include <QString>

class QWidget;

namespace velmora {

inline constexpr char kOpenAddressFailed[] = "无法打开网址：";

// Starts opening `address`; a failure shows kOpenAddressFailed followed by
// the address, over `parent` while it exists.
void openAddress(QWidget* parent, const QString& address);

}  // namespace velmora
