/*
 * Hands out the one shared hook table, created with only the alert set.
 */
#include "application/Shell/InterfaceHooks.h"

#include "UserInterface/Lumbrix/message_box.h"

InterfaceHooks& InterfaceHooks::instance()
{
    static InterfaceHooks hooks{&toolbox::qt::ui::message_box::alert, {}, {}, {}, {}};
    return hooks;
}
