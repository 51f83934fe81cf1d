#pragma once
// The program's QApplication. It sets the game's look (core/screens/ScreenStyle.h)
// for every window once, when it is made. Its event dispatch is the error boundary of
// every screen handler: an exception thrown by a handler (a slot, a key or a
// timer event) does not reach Qt's event loop, which would abort the
// program; it goes to the error handler (the App's: the game ends with a
// message, core/ErrorBoundary.h) and the program runs on.

#include <QApplication>

#include <exception>
#include <functional>

namespace kestrov {

class GameApplication : public QApplication {
public:
    using ErrorHandler = std::function<void(const char* where, const std::exception* error)>;

    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Until one is set, errors are written to standard error only.
    void setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }

private:
    void handle(const std::exception* error);

    ErrorHandler handler_;
};

} // namespace kestrov
