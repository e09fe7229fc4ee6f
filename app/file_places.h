#pragma once
// Where the file dialogs start, and what a failed save says. Every dialog
// that opens or saves a file (data, report, chart) starts in the folder of
// the last file opened or saved in this run, not in the folder the program
// was started from.
#include <QString>

class QByteArray;
class QWidget;

namespace velmora {

// The folder of the last file opened or saved; empty before the first.
QString lastFolder();
// Notes the file that was just opened or saved.
void rememberFile(const QString& path);

// Replaces the file at `path` with `bytes` (through replace_file, which
// leaves an old file whole when it fails) and says what went wrong in the
// box: why, where the system says (a full disk), and the old file kept, or,
// where there was none, that nothing was saved.
bool writeFileTelling(QWidget* parent, const QString& path, const QByteArray& bytes);

}  // namespace velmora
