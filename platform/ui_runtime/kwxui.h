// The UI runtime of the environment, as this system builds it: one header
// that brings in every part of it.
#pragma once
#include "platform/cp850.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/keyfile.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/numfmt.h"
#include "platform/ui_runtime/output.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/process.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/ruler.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
