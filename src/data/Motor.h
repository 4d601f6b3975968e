#pragma once
#include <QString>
#include <optional>

// The database engines the program runs on: SQLite embedded in the program folder, or a
// shared PostgreSQL server for many workstations.
enum class Motor { SQLite, PostgreSQL };

// "SQLite" / "PostgreSQL": for messages, logs and test names.
QString motorAdi(Motor motor);
// The engine named by the Connect/Engine setting, any case: "postgresql" is PostgreSQL;
// "sqlite" or an empty (absent) setting is SQLite; any other name is none (nullopt), so that
// a misspelt server engine never quietly becomes a local file.
std::optional<Motor> motorAdindan(const QString &ayar);
