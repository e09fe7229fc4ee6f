/*
 * Builds resource paths for the built-in help pages and shows one in a dialog. helpPageFor picks
 * the first registered action of a group that serves the sub value, and helpPagePath turns its
 * name into a path. showPage reads that resource into the browser.
 */
#include "app/help_dialog.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "analyses/registry.h"

namespace velmora {

QString helpPagePath(std::string_view action, int sub) {
    return QString(":/help/%1-%2.html").arg(QString::fromUtf8(action.data(), qsizetype(action.size()))).arg(sub);
}

QString helpPageFor(std::string_view group, int sub) {
    for (const ActionInfo& action : all_actions()) {
        if (action.group != group) continue;
        // An action with no sub-analyses matches only sub 0, so a request for sub 1 goes on to the
        // next action of the group, or ends in the empty path.
        if (action.subs.empty() ? sub == 0 : action.serves(sub)) return helpPagePath(action.name, sub);
    }
    return {};
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("helpDialog");
    setWindowTitle("使用帮助");
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser1");
    // A page links only to other pages of the program; a web address would
    // leave the viewer blank.
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_);
}

bool HelpDialog::showPage(const QString& path) {
    QFile page(path);
    if (path.isEmpty() || !page.open(QIODevice::ReadOnly)) return false;
    browser_->setHtml(QString::fromUtf8(page.readAll()));
    return true;
}

}  // namespace velmora
