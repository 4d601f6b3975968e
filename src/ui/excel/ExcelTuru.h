#pragma once

// Adds the progress window of the Excel export to the screenshot tour ("ExcelIlerleme",
// half-way through a list of known length). The window is created when the tour runs.
void excelPenceresiniTuraEkle();
