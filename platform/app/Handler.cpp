/*
 * Supplies the default message hook, which ignores whatever reaches it.
 */
#include "platform/app/Handler.h"

void BHandler::MessageReceived(BMessage*) {}
