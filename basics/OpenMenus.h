#pragma once

namespace aux {

// Closes every visible popup menu; true when there was one.
bool closeOpenMenus();

} // namespace aux
