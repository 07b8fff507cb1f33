#pragma once

// Collects every warning (and worse) that Qt reports while it lives: QML binding loops, type errors in
// bindings, failed look-ups. A test holds one and expects it to stay empty; the messages still reach the
// handler that was installed before, so they show in the test's output as well. One at a time.

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace tellura::ui::test {

class QtWarningLog {
public:
    QtWarningLog()
    {
        QMutexLocker lock(&mutex());
        previous_ = qInstallMessageHandler(&QtWarningLog::record);
        current() = this;
    }
    ~QtWarningLog()
    {
        QMutexLocker lock(&mutex());
        current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    QtWarningLog(const QtWarningLog&) = delete;
    QtWarningLog& operator=(const QtWarningLog&) = delete;

    QStringList messages() const
    {
        QMutexLocker lock(&mutex());
        return messages_;
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        messages_.clear();
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QtMessageHandler forward = nullptr;
        {
            QMutexLocker lock(&mutex());
            QtWarningLog* log = current();
            if (log != nullptr) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    log->messages_ << message;
                forward = log->previous_;
            }
        }
        if (forward != nullptr)
            forward(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static QRecursiveMutex& mutex()
    {
        static QRecursiveMutex lock;
        return lock;
    }
    static QtWarningLog*& current()
    {
        static QtWarningLog* log = nullptr;
        return log;
    }

    QtMessageHandler previous_ = nullptr;
    QStringList messages_;
};

} // namespace tellura::ui::test
