#pragma once

#include <QString>

// The release notes shown over the playing field.
QString changeLogText();
