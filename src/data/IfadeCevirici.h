#pragma once
#include "data/Motor.h"

#include <QString>

// Adapts a statement written for SQL Server (T-SQL, ":NAME" parameters) to the engine:
//  - ISNULL -> COALESCE; GETDATE() and CURRENT_TIMESTAMP -> local now; DATEADD, DATEDIFF,
//    YEAR, MONTH, DAY with SQL Server's meaning (see TarihCevirisi.h);
//  - CAST(x AS BIT) -> 1/0 (SQLite) or boolean (PostgreSQL); other CAST types mapped;
//  - RIGHT, LEFT, LEN, CHARINDEX, SUBSTRING (start 0 and below as on SQL Server), and
//    PATINDEX for a '%literal%' pattern;
//  - "dbo." dropped, WITH(NOLOCK) dropped, N'...' -> '...';
//  - string "+" -> "||" where an operand is a string literal or a text function, or the
//    sum is the left side of LIKE (a numeric a+b is never touched);
//  - LIKE -> ILIKE on PostgreSQL (SQL Server's and SQLite's LIKE ignore case).
// String literals and ":NAME" parameters are never altered; comments are dropped. A
// construct that cannot be adapted throws VeritabaniHatasi.
QString IfadeCevir(const QString &tsql, Motor motor);
