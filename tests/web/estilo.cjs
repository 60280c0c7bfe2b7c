// The page's scripts checked by ESLint (from the npm registry into build/web/npm, which
// ./scripts/test installs), with the rules of src/web/eslint.config.cjs. Without it the test is
// skipped (77).
// node estilo.cjs CARPETA_WEB
const path = require('path');

let ESLint;
try {
  ({ESLint} = require('eslint'));
} catch (e) {
  console.log('Sin eslint: se omite.');
  process.exit(77);
}

async function main(carpeta) {
  const eslint = new ESLint({
    cwd: path.resolve(carpeta),
    overrideConfigFile: path.resolve(carpeta, 'eslint.config.cjs'),
  });
  const resultados = await eslint.lintFiles(['*.js', 'pagina/*.js']);
  const formato = await eslint.loadFormatter('stylish');
  const texto = await formato.format(resultados);
  const archivos = resultados.length;
  const errores = resultados.reduce((n, r) => n + r.errorCount + r.warningCount, 0);
  if (texto) console.log(texto);
  console.log(`${archivos} archivos revisados, ${errores} problemas`);
  // A pattern that finds nothing would pass by checking nothing.
  if (archivos < 2 || errores > 0) process.exit(1);
}

main(process.argv[2]).catch((e) => {
  console.error(e);
  process.exit(1);
});
