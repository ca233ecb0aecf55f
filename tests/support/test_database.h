#pragma once
// A fresh delivered database in a temporary application folder, opened by the
// shared connection for the length of a test.

#include "data/database.h"

#include <QString>
#include <QTemporaryDir>

namespace quenlo::testing {

inline constexpr const char* kTestAdminPassword = "admin";
inline constexpr const char* kTestUserPassword = "user";

class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    QString folder() const { return dir_.path(); }
    QString file() const;
    data::Database& db() { return data::Database::shared(); }

private:
    QTemporaryDir dir_;
};

}  // namespace quenlo::testing
