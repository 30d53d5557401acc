#pragma once
// An item view that is handed an editor it no longer owns says so only as a
// Qt warning ("... called with an editor that does not belong to this
// view"), and goes on: the text typed into that editor then reaches no cell,
// or the wrong one, while the grid shows it. Every test program therefore
// fails the running test on that warning; the warning is still printed as
// before.

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace zavik {

namespace detail {
inline QtMessageHandler QtHandlerBeforeTests = nullptr;

inline void FailOnForeignEditor(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (QtHandlerBeforeTests) QtHandlerBeforeTests(Type, Context, Text);
  if (Type == QtWarningMsg && Text.contains(QLatin1String("does not belong to this view")))
    ADD_FAILURE() << "Qt warned: " << Text.toStdString();
}
}  // namespace detail

inline void FailTestsOnForeignEditors() {
  detail::QtHandlerBeforeTests = qInstallMessageHandler(detail::FailOnForeignEditor);
}

}  // namespace zavik
