#pragma once
// Qt's own messages (warnings such as "QIODevice::read: device not open") kept while an
// object of this class lives, for a test to look at; they still reach the handler that
// was in place before, so they show in the test's output as usual.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

namespace viewtest {

class QtMessages {
public:
    QtMessages() {
        std::lock_guard<std::mutex> lock(mutex());
        kept().clear();
        previous() = qInstallMessageHandler(&keep);
    }
    ~QtMessages() { qInstallMessageHandler(previous()); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    QStringList all() const {
        std::lock_guard<std::mutex> lock(mutex());
        return kept();
    }

private:
    // One handler for the whole process, as Qt has.
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static QStringList& kept() {
        static QStringList k;
        return k;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        {
            std::lock_guard<std::mutex> lock(mutex());
            kept().append(text);
        }
        if (previous() != nullptr) previous()(type, context, text);
    }
};

}  // namespace viewtest
