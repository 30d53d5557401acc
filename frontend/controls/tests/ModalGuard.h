#pragma once
// Fails a widget test whose modal window stays in front with nothing in the
// test to answer it (a message the test did not expect, such as the reader's
// on a deck that no longer reads; a dialog no step was written for), names
// the window and what it said, and closes it: the exec() waiting on it
// returns and the test fails within seconds instead of at its time limit.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zavik::testing {

class TModalGuard {
public:
  // A message catcher answers a message box within its next tick and a
  // modal driver's step at once; a dialog may take as long as a driver's
  // deadline to act on what its step did. The message boxes' deadline leaves
  // room for a sanitizer build on a loaded machine, whose ticks can stand
  // still for seconds, and is still far below a test's time limit.
  static constexpr int MessageBoxDeadlineMs = 10000;
  static constexpr int DialogDeadlineMs = 30000;

  TModalGuard() {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
    FTimer.start(50);
  }
  TModalGuard(const TModalGuard&) = delete;
  TModalGuard& operator=(const TModalGuard&) = delete;

  // A window that stays in front as long as its work lasts (the analysis
  // run's window).
  void Allow(QWidget* Window) { FAllowed.append(Window); }

private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || FAllowed.contains(modal)) {
      FFront = nullptr;
      return;
    }
    if (modal != FFront.data()) {
      FFront = modal;
      FSince.start();
      return;
    }
    const auto* box = qobject_cast<QMessageBox*>(modal);
    // Once the test has failed so, what follows from the window closed
    // unanswered is not waited for either.
    const int deadline = FClosed ? 0 : box ? MessageBoxDeadlineMs : DialogDeadlineMs;
    if (FSince.elapsed() < deadline) return;
    QString what = box ? QStringLiteral("The message box \"%1\"").arg(box->text())
                       : QStringLiteral("The window \"%1\" (%2)").arg(modal->windowTitle(),
                                                                        QLatin1String(modal->metaObject()->className()));
    ADD_FAILURE() << what.replace(QLatin1Char('\r'), QLatin1Char(' ')).toStdString() << " stayed in front "
                  << FSince.elapsed() << " ms with nothing in the test to answer it; it is closed.";
    FFront = nullptr;
    FClosed = true;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  QTimer FTimer;
  QPointer<QWidget> FFront;
  QElapsedTimer FSince;
  QList<QPointer<QWidget>> FAllowed;
  bool FClosed = false;
};

}  // namespace zavik::testing
