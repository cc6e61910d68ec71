// The environment as the UI runtime shows it to the program: environment
// settings, the current object of the environment, help texts and the
// stream table.
//
// The current object comes from settings (environment variables), since no
// environment process hands it over here:
//   KWX_CUROB_BASICNAME, KWX_CUROB_IDENTIFICATION, KWX_CUROB_FILERNAME,
//   KWX_CUROB_SUFFIXNAME, KWX_CUROB_PROGRAMNAME, KWX_CUROB_PROGRAMSTRING,
//   KWX_CUROB_VERSIONSTRING, KWX_CUROB_OBJECT_ID, KWX_CUROB_APPLICATION;
//   the program path is KWX_CUROB_PROGRAMPATH or else EXEC, the private data
//   path KWX_CUROB_DATAPATH or else DATA, the root path KWX_CUROB_ROOTPATH or
//   else HOME.  A setting that is missing answers null (numbers: 0).
// Texts are answered in code page 850 (settings written in UTF-8 are converted).
#pragma once

// The value of an environment setting, or null.  A name with a dot
// ("MENUE.CI") is also looked up with the dot written as an underscore.
const char* KWXGetEnv(const char* name);
// Per-user settings (KWX_USER_<key>), or null.
const char* KWXGetUserString(const char* key);

const char* CurOb_Basicname();
const char* CurOb_Identification();
const char* CurOb_Rootpath();
const char* CurOb_Programpath();
const char* CurOb_Privat_Datapath();
const char* CurOb_Filername();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();
int CurOb_Object_Id();
int CurOb_Application_Number();
void Set_CurOb_Basicname(const char* name);
void Set_CurOb_Object_Id(int id);
// Stores the current object: with KWX_CUROB_FILE set, writes its fields
// there as "KEY=value" lines (through a temporary file); notes it in the
// transcript.  Answers 1 on success.
int Update_CurOb_File();

// Help: the help files are noted; Helpview writes "help: key" to the
// transcript and says in a message box that no help is installed (the help
// viewer and its files are not part of this system).
void Init_Helpview(const char* directory, const char* file);
void Append_Helpfile(const char* file);
void Helpview(const char* key);
int Helpfile_Count();

// The program's stream functions (count, then the functions); kept so that
// the runtime could write to the program's streams.  Here the runtime and the
// program share one C library, so the table is only stored.
void KWXSetStdioFctPtr(void* const* table);
void* const* KWXGetStdioFctPtr();
