// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/password_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace orbellis {

namespace {

const QString kService = QStringLiteral("Orbellis");

// Runs `job` and waits for it in a loop of its own that takes no input (a press would act on a window beneath
// while it waits), at most kPatienceMs. The job deletes itself once it finishes, even after the wait has
// given up on it; `done` runs only if it finishes in time.
void RunJob(QKeychain::Job* job, const std::string& address,
            const std::function<void(QKeychain::Job&)>& done) {
    job->setAutoDelete(true);
    // A machine without a store keeps nothing rather than writing the password into a plain file.
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(address));
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the connection's context: a job that finishes after the wait finds nobody listening.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* finished) {
        done(*finished);
        loop.quit();
    });
    patience.start(PasswordStore::kPatienceMs);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

std::optional<std::string> PasswordStore::Read(const std::string& address) {
    std::optional<std::string> password;
    RunJob(new QKeychain::ReadPasswordJob(kService), address, [&](QKeychain::Job& job) {
        if (job.error() == QKeychain::NoError) {
            password = static_cast<QKeychain::ReadPasswordJob&>(job).textData().toStdString();
        }
    });
    return password;
}

bool PasswordStore::Write(const std::string& address, const std::string& password) {
    bool kept = false;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(QString::fromStdString(password));
    RunJob(job, address, [&](QKeychain::Job& finished) { kept = finished.error() == QKeychain::NoError; });
    return kept;
}

void PasswordStore::Forget(const std::string& address) {
    RunJob(new QKeychain::DeletePasswordJob(kService), address, [](QKeychain::Job&) {});
}

}  // namespace orbellis
