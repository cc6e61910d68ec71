// Output lists printed or viewed.  There is no printer here: Quick_JOX_Print
// renders the list to a PDF beside it (<list without extension>.pdf), and
// Quick_JOX_View renders it to PNG pages beside it (<stem>-001.png, ...) and,
// when the input comes from a window, shows the pages in a sheet page by
// page, drawing each page when it is turned to and removing the images when
// the viewer closes.  Both write the call and the files they wrote to the
// transcript ("print: ...", "view: ...", "output: wrote ..."); viewing keeps
// a copy of the list ("<list>.view"), because the program deletes a viewed
// list right after the call.
//
// "%PROJ%" in an include names the component's work-file prefix: printing
// gets it as its first argument; viewing takes the list's path without a
// trailing "VIEW.JOX" (the viewed work file), else the list's directory.
#pragma once

// A renderer: (list path, target kind 0 print / 1 view, output path stem,
// work-file prefix) -> number of pages written, 0 on failure.  The default
// is the runtime's own list renderer; tests may put another in (null
// restores the default).
typedef int (*JOX_RendererFct)(const char* list, int kind, const char* stem, const char* prefix);
void Set_Quick_JOX_Renderer(JOX_RendererFct renderer);

// prefix: the component's work-file prefix (the print job's name); list: the list file.
int Quick_JOX_Print(const char* prefix, const char* list);
// The PDF that the last successful print wrote (null when it failed).
const char* Quick_JOX_Printed_File();
// Why the last print wrote no PDF (code page 850; empty when it did, or when
// the reason is not known).
const char* Quick_JOX_Print_Error();
// The list faces the last print was set without ("DejaVu Sans Mono, ...";
// empty when it had them all); the print has said so on stderr already.
const char* Quick_JOX_Missing_Fonts();
// title: the window title of the viewer.
int Quick_JOX_View(const char* title, const char* list);
// Prints on the device with the ID (see platform/joxview/jox_devices.h): a
// viewer device views the list, any other device prints it; 0 when there
// is no device with that ID.
int Quick_JOX_Print_ID(const char* title, const char* list, int reserved, int flags, int deviceId);
