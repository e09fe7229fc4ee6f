#pragma once
// The pieces the t- and z-test input forms share: right-aligned edits, the
// calculate and clear buttons, and the key moves between the edits.
#include <QList>
#include <QObject>
#include <QString>

#include "app/pages/page.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

QLineEdit* numberEdit(QWidget* parent, const QString& name);
// A calculate button ("计算" unless told otherwise): carries its action and
// runs it through the page.
QPushButton* panelCalculateButton(Page* page, QWidget* parent, const QString& name,
                                  const QString& action, const QString& caption = "计算");
// "清除": empties `edits`, puts the focus in the first and asks the window to
// clear the result view.
QPushButton* panelClearButton(Page* page, QWidget* parent, const QString& name, QList<QLineEdit*> edits);

// Enter or Down moves to the next input, Up to the previous one. Enter in
// the last input runs the action. With an output edit, Enter or Down in the
// last input moves to the output and runs the action, and in the output only
// Up acts (back to the last input).
class KeyMoves : public QObject {
public:
    KeyMoves(Page* page, QList<QLineEdit*> inputs, QString action, QLineEdit* output = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool moveFromInput(int index, int key);
    bool moveFromOutput(int key);

    Page* page_;
    QList<QLineEdit*> inputs_;
    QString action_;
    QLineEdit* output_;
};

}  // namespace velmora
