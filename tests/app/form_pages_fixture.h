#pragma once
// For tests that work a group's forms: the window is active, so that the key
// moves between the edits can be followed by the focus; the buttons are
// pressed by name and the report read from jg1.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>

#include "app/navigator.h"
#include "app/result_view.h"
#include "window_fixture.h"

namespace velmora::test {

class FormPagesFixture {
protected:
    void openActiveWindow() {
        window_ = openWindow(dir_);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    QLineEdit* edit(const char* name) { return child<QLineEdit>(window_.get(), name); }
    QString report() { return child<ResultView>(window_.get(), "jg1")->report(); }
    void open(const char* group, int sub) { window_->navigate(*nav::findItem(group, sub)); }
    void click(const QString& button) { child<QAbstractButton>(window_.get(), qPrintable(button))->click(); }

    // The report in jg1 holds this piece of its own and the example's note.
    void verifyReport(const QString& piece, const QString& note) {
        QVERIFY2(report().contains(piece), qPrintable(report()));
        QVERIFY(report().contains(note));
    }

    // An example that only loads: jg1 stays empty until `calculate` is
    // pressed, then shows its report and the example's note.
    void verifyExampleLoadsThenCalculates(const QString& example, const QString& calculate, const QString& piece,
                                          const QString& note) {
        click(example);
        QVERIFY(report().isEmpty());
        click(calculate);
        verifyReport(piece, note);
    }

    // Types each value and presses Enter after it, as a user moving down the form.
    void typeWithEnter(const QStringList& names, const QStringList& values) {
        for (int i = 0; i < names.size(); ++i) {
            QLineEdit* field = edit(names[i].toUtf8().constData());
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClicks(field, values[i]);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace velmora::test
