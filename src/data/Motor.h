#pragma once
#include <QString>

// The database engines the program runs on: SQLite embedded in the program folder, or a
// shared PostgreSQL server for many workstations.
enum class Motor { SQLite, PostgreSQL };

// "SQLite" / "PostgreSQL": for messages, logs and test names.
QString motorAdi(Motor motor);
// The engine named by the Connect/Engine setting: "postgresql" (any case) is PostgreSQL,
// anything else (also an absent setting) is SQLite.
Motor motorAdindan(const QString &ayar);
