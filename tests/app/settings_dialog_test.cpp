// The settings dialog in the window: opened from "设置" it shows kf.ini,
// "保存" writes the keys and the window takes them at once (the decimals and
// the report font reach the next report), "取消" changes nothing.
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/grids/grid_view.h"
#include "app/settings_dialog.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

// Derives from FormPagesFixture, whose window_, dir_, open, report and openActiveWindow the tests
// use.
class SettingsDialogTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

    // Opens the dialog from "设置" and runs `act` on it while it is shown.
    bool withDialog(const std::function<void(SettingsDialog*)>& act) {
        // 设置 opens the dialog modally, so trigger() blocks in the dialog's event loop. The
        // zero-delay timer fires inside that loop, finds the modal SettingsDialog and runs act on
        // it. seen stays false if no such dialog was up.
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            act(dialog);
            // A successful save closes the dialog itself. Otherwise it is rejected here so that
            // trigger() returns and the test can go on.
            if (dialog->isVisible()) dialog->reject();
        });
        child<QAction>(window_.get(), "shz")->trigger();
        return seen;
    }
    // Button1 saves. Button2, used below, closes without writing kf.ini.
    static void save(SettingsDialog* dialog) { child<QPushButton>(dialog, "Button1")->click(); }

    // Opens tjy's first page and runs its example, giving a fresh report in which saved decimals
    // and fonts can be checked.
    QString tTestReport() {
        open("tjy", 1);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        return report();
    }

private slots:
    void init() {
        // The dialog's initial states map to these keys: empty save_fun, toolbar=1 and pos=1 show
        // as ticked boxes, and menu_pos=0 and win_max=0 as unticked ones.
        test::writeIni(dir_, {"save_fun=", "toolbar=1", "menu_pos=0", "win_max=0", "pos=1", "pos_Top=40",
                              "pos_Left=50", "pos_Width=1250", "pos_Height=700", "row_num=60", "test_dec=3",
                              "p_dec=4", "proc_dec=1", "font_size_jg=110"});
        openActiveWindow();
    }
    void cleanup() {
        window_.reset();
        QFile::remove(dir_.filePath("kf.ini"));
    }

    void theToolBarButtonOpensItFilledFromKfIni() {
        QToolButton* button = nullptr;
        for (auto* tool : child<QWidget>(window_.get(), "tcToolBar1")->findChildren<QToolButton*>())
            if (tool->defaultAction() && tool->defaultAction()->objectName() == "shz") button = tool;
        QVERIFY(button);
        open("sjyb", 1);  // navigating leaves the tool bar alone
        QVERIFY(button->isEnabled() && button->isVisibleTo(window_.get()));
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->windowTitle(), QString("系统设置"));
            QCOMPARE(dialog->size(), QSize(627, 406));
            QCOMPARE(dialog->font(), window_->font());
            QVERIFY(child<QCheckBox>(dialog, "gnwzCheckBox1")->isChecked());  // empty value
            QVERIFY(child<QCheckBox>(dialog, "xsgjlCheckBox1")->isChecked());
            QVERIFY(!child<QCheckBox>(dialog, "cdwzCheckBox1")->isChecked());
            QVERIFY(!child<QCheckBox>(dialog, "zdhCheckBox1")->isChecked());
            QVERIFY(child<QCheckBox>(dialog, "ckwzCheckBox1")->isChecked());
            QCOMPARE(child<QLineEdit>(dialog, "bgLabeledEdit1")->text(), QString("60"));
            QCOMPARE(child<QLineEdit>(dialog, "wsLabeledEdit1")->text(), QString("3"));
            QCOMPARE(child<QLineEdit>(dialog, "wsLabeledEdit2")->text(), QString("4"));
            QCOMPARE(child<QLineEdit>(dialog, "wsLabeledEdit3")->text(), QString("1"));
            QVERIFY(child<QLineEdit>(dialog, "wsLabeledEdit2")->isReadOnly());
            QCOMPARE(child<QLineEdit>(dialog, "jgztEdit1")->text(), QString("110"));
            QCOMPARE(child<QSlider>(dialog, "jgztTrackBar1")->value(), 110);
            child<QSlider>(dialog, "jgztTrackBar1")->setValue(150);
            QCOMPARE(child<QLineEdit>(dialog, "jgztEdit1")->text(), QString("150"));
            // Cancelling leaves kf.ini byte for byte as it was, even though the slider was moved
            // to 150.
            child<QPushButton>(dialog, "Button2")->click();
            QVERIFY(!dialog->isVisible());
        });
        const QString before = test::readIni(dir_);
        button->click();
        QVERIFY(seen);
        QCOMPARE(test::readIni(dir_), before);
    }

    void savingAppliesTheDecimalsAtOnceAndRefusesAResultSizeOutOfRange() {
        test::Messages messages;
        // With p_dec=4 the P value reads 0.0024. After saving p_dec=2 the same example reads 0.00.
        QVERIFY(tTestReport().contains("<td>P(双侧)</td><td colspan=\"2\">0.0024</td>"));
        QVERIFY(withDialog([](SettingsDialog* dialog) {
            child<QSpinBox>(dialog, "UpDown2")->setValue(2);
            // A result size of 301 is refused with its own message, but the save still goes ahead:
            // "保存成功" follows, p_dec=2 is written, and font_size_jg stays 110.
            child<QLineEdit>(dialog, "jgztEdit1")->setText("301");
            save(dialog);
            QVERIFY(!dialog->isVisible());
        }));
        QCOMPARE(messages.texts, (QStringList{"结果字体大小不在范围", "保存成功"}));
        const QString ini = test::readIni(dir_);
        QVERIFY(ini.contains("p_dec=2\r\n"));
        QVERIFY(ini.contains("font_size_jg=110\r\n"));
        QCOMPARE(window_->settings().dec.p_dec, 2);
        const QString report = tTestReport();
        QVERIFY2(report.contains("<td>P(双侧)</td><td colspan=\"2\">0.00</td>"), qPrintable(report));
        QVERIFY(report.contains("font-size:110%"));
    }

    void turningOptionsOffTakesEffectAndClearsTheirKeys() {
        test::Messages messages;
        QVERIFY(withDialog([](SettingsDialog* dialog) {
            child<QCheckBox>(dialog, "gnwzCheckBox1")->setChecked(false);
            child<QCheckBox>(dialog, "xsgjlCheckBox1")->setChecked(false);
            child<QCheckBox>(dialog, "ckwzCheckBox1")->setChecked(false);
            // Unticking the boxes writes save_fun=0 with fun_num=1, and pos=0 with every pos_ key
            // dropped. The tool bar panel is hidden at once, and row_num=300 resizes the grid to
            // 302 rows.
            child<QSpinBox>(dialog, "bgUpDown1")->setValue(300);
            save(dialog);
        }));
        QCOMPARE(messages.texts, QStringList{"保存成功"});
        const QString ini = test::readIni(dir_);
        QVERIFY(ini.contains("save_fun=0\r\n") && ini.contains("fun_num=1\r\n"));
        QVERIFY(ini.contains("pos=0\r\n") && !ini.contains("pos_"));
        QVERIFY(ini.contains("row_num=300\r\n"));
        QVERIFY(!child<QWidget>(window_.get(), "topPanel1")->isVisibleTo(window_.get()));
        QCOMPARE(child<GridView>(window_.get(), "SGrid3")->gridModel().rowCount(), 302);
    }

    void aChosenFontReachesTheWindowAndTheReports() {
        // Takes the first installed family, so the test does not depend on any particular font
        // being present.
        const QString family = QFontDatabase::families().value(0);
        QVERIFY(!family.isEmpty());
        QFont chosen(family, 15);
        chosen.setItalic(true);
        test::Messages messages;
        QVERIFY(withDialog([&](SettingsDialog* dialog) {
            dialog->setChosenFont(chosen);
            save(dialog);
        }));
        // The window's widgets are drawn in it, not only the window.
        for (const QWidget* widget : {static_cast<QWidget*>(window_.get()), child<QWidget>(window_.get(), "kfjyButton1"),
                                      child<QWidget>(window_.get(), "StatusBar1Panel1")}) {
            const QFont shown = widget->font();
            QCOMPARE(shown.family(), family);
            QCOMPARE(shown.pointSize(), 15);
            QVERIFY(shown.italic());
        }
        const QString ini = test::readIni(dir_);
        QVERIFY(ini.contains("font_name=" + family + "\r\n"));
        // The style is stored as a list with a trailing comma, here "fsItalic,".
        QVERIFY(ini.contains("font_size=15\r\n") && ini.contains("font_style=fsItalic,\r\n"));
        // The family reaches the report's style HTML-escaped.
        QVERIFY(tTestReport().contains("font-family:" + family.toHtmlEscaped() + ";"));
    }

    void withoutKfIniNothingIsSaved() {
        test::Messages messages;
        QVERIFY(withDialog([&](SettingsDialog* dialog) {
            // kf.ini is removed while the dialog is open. Saving then refuses with "配置文件不存在", the
            // dialog stays shown, and p_dec keeps its old value of 4.
            QFile::remove(dir_.filePath("kf.ini"));
            child<QSpinBox>(dialog, "UpDown2")->setValue(1);
            save(dialog);
            QVERIFY(dialog->isVisible());
        }));
        QCOMPARE(messages.texts, QStringList{"配置文件不存在"});
        QCOMPARE(window_->settings().dec.p_dec, 4);
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
