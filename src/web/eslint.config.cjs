// The page's scripts as the linter checks them (web_estilo): ESLint's recommended rules on all
// of them, and on the page's own script (pagina/) modern JavaScript throughout. CommonJS, so
// that the packages are found through NODE_PATH (build/web/npm/node_modules).
const js = require('@eslint/js');
const globals = require('globals');

// What the scripts share across their files: each is one part of the one script of the page.
const delPrograma = {
  Module: 'readonly',      // emscripten's run-time, with the program's exported functions
  Pagina: 'writable',      // pagina/estado.js, filled by the other parts
  Arranque: 'writable',    // arranque.js
  Plataforma: 'writable',  // plataforma.js
  sumaCrc32: 'readonly',   // arranque.js, for arranque_fin.js
  UTF8ToString: 'readonly',
};

module.exports = [
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: {...globals.browser, ...delPrograma},
    },
    rules: {
      // A part declares the name it fills; the others use it.
      'no-redeclare': ['error', {builtinGlobals: false}],
      'no-unused-vars': ['error', {vars: 'local', args: 'none', caughtErrors: 'none'}],
      // A catch that only says, in a comment, why nothing needs doing.
      'no-empty': ['error', {allowEmptyCatch: true}],
    },
  },
  {
    files: ['pagina/**/*.js'],
    rules: {
      'no-var': 'error',
      'prefer-const': 'error',
      'prefer-arrow-callback': 'error',
      'object-shorthand': ['error', 'always'],
      'arrow-body-style': ['error', 'as-needed'],
      'prefer-spread': 'error',
      'prefer-rest-params': 'error',
      eqeqeq: 'error',
      strict: ['error', 'never'],
    },
  },
];
