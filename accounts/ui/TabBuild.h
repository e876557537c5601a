#pragma once

namespace accounts {

// When a tab makes its widgets: as it is made, or when it is first needed (its build()), so that
// a window starts without the tabs a player may never open.
enum class TabBuild { Now, Later };

}  // namespace accounts
